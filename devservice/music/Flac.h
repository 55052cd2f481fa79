#pragma once

#include <QByteArray>

namespace devservice {

/// A FLAC file of synthesised samples as they come (signed 16-bit stereo, interleaved, in the machine's byte order, at
/// kSampleRate), stored verbatim: larger than a compressed one, but made in the time of a copy.
[[nodiscard]] QByteArray flacFile(const QByteArray& samples);

} // namespace devservice
