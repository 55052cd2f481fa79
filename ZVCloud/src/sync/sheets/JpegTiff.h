#pragma once

#include <QImage>

namespace zv {

/// The image as a TIFF file with JPEG compression, which Qt cannot write: one JPEG stream as the file's only strip.
/// Empty for a null image. The quality runs from 0 to 90; above that Qt no longer subsamples the colours.
[[nodiscard]] QByteArray jpegTiff(const QImage& image, int quality);

} // namespace zv
