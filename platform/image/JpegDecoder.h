#pragma once

#include <QByteArray>
#include <QImage>

namespace zv {

/// The JPEG library's decoder over the bytes of one JPEG, which it does not copy. Unlike the usual reader, which fills
/// what is missing with grey and calls that a success, it refuses a picture whose data is cut short or corrupt, and
/// takes one whose header only is unusual.
class JpegDecoder {
public:
    explicit JpegDecoder(const QByteArray& bytes);

    /// Empty when the bytes do not begin as a JPEG.
    [[nodiscard]] QSize size() const { return size_; }

    /// The size of the picture with both sides divided by 1, 2, 4 or 8, rounded up, which the decoder makes by itself.
    [[nodiscard]] QSize shrunk(int divisor) const;

    /// The picture at that size, as Format_RGB32, or a null image when any of it is damaged.
    [[nodiscard]] QImage decode(int divisor) const;

private:
    const QByteArray& bytes_;
    QSize size_;
    bool isCmyk_ = false;
};

} // namespace zv
