#include "platform/image/JpegDecoder.h"

#include <turbojpeg.h>

namespace zv {
namespace {

const unsigned char* data(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

} // namespace

JpegDecoder::JpegDecoder(const QByteArray& bytes) : bytes_(bytes), handle_(tjInitDecompress())
{
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (handle_ &&
        tjDecompressHeader3(handle_, data(bytes_), bytes_.size(), &width, &height, &subsampling, &colourSpace) == 0) {
        size_ = QSize(width, height);
        isCmyk_ = colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK;
    }
}

JpegDecoder::~JpegDecoder()
{
    if (handle_)
        tjDestroy(handle_);
}

QSize JpegDecoder::shrunk(int divisor) const
{
    return {(size_.width() + divisor - 1) / divisor, (size_.height() + divisor - 1) / divisor};
}

QImage JpegDecoder::decode(int divisor) const
{
    if (size_.isEmpty())
        return {};
    QImage image(shrunk(divisor), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // A 32-bit pixel of Format_RGB32 is 0xffRRGGBB, which little-endian memory holds as B, G, R, X; the decoder
    // writes X as 0xff.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const int format = isCmyk_ ? TJPF_CMYK : TJPF_BGRX;
    // The decoder reports data that is corrupt or ends early as a warning, which this makes it stop at.
    if (tjDecompress2(handle_, data(bytes_), bytes_.size(), image.bits(), image.width(), int(image.bytesPerLine()),
                      image.height(), format, TJFLAG_STOPONWARNING) != 0)
        return {};
    if (isCmyk_) {
        // Inverted, as Adobe's encoders store it and as Qt's own reader takes it.
        for (int y = 0; y < image.height(); ++y) {
            auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
            const auto* ink = reinterpret_cast<const unsigned char*>(pixel);
            for (int x = 0; x < image.width(); ++x, ink += 4)
                pixel[x] = qRgb(ink[0] * ink[3] / 255, ink[1] * ink[3] / 255, ink[2] * ink[3] / 255);
        }
    }
    return image;
}

} // namespace zv
