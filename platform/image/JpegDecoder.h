#pragma once

#include "platform/image/DecodeBudget.h"

#include <QByteArray>
#include <QImage>

namespace zv {

/// The JPEG library's decoder over the bytes of one JPEG, which it does not copy. Unlike the usual reader, which fills
/// what is missing with grey and calls that a success, it refuses a picture whose data is cut short or corrupt, and
/// takes one whose header only is unusual. It also refuses one whose scans take more work over its blocks than a real
/// picture's, or more in all than the largest real photograph's, or that takes more time than `bounds` allow.
class JpegDecoder {
public:
    explicit JpegDecoder(const QByteArray& bytes);

    /// Empty when the bytes do not begin as a JPEG.
    [[nodiscard]] QSize size() const { return size_; }

    /// The size of the picture with both sides divided by 1, 2, 4 or 8, rounded up, which the decoder makes by itself.
    [[nodiscard]] QSize shrunk(int divisor) const;

    /// The memory that decoding takes besides the pixels: a progressive picture, or one that brings its colours in
    /// separate scans, is held whole as coefficients until its last scan, whatever size it is decoded at.
    [[nodiscard]] qint64 workingBytes() const { return coefficientBytes_; }

    /// The picture at that size, as Format_RGB32, or none when any of it is damaged, when it takes more than
    /// `workingBytes` and some room for the library's rows and tables, or when it goes past `bounds`.
    [[nodiscard]] DecodedPicture decode(int divisor, const DecodeBounds& bounds = {}) const;

private:
    const QByteArray& bytes_;
    QSize size_;
    bool isCmyk_ = false;
    qint64 coefficientBytes_ = 0;
};

} // namespace zv
