#pragma once

#include "platform/image/DecodeBudget.h"

#include <QByteArray>
#include <QImage>

namespace zv {

/// The PNG library's reader over the bytes of one PNG, which it does not copy. It reads the picture and its
/// transparency and nothing else: no text, profile or other metadata is inflated or kept, and the picture it gives
/// carries none.
class PngDecoder {
public:
    explicit PngDecoder(const QByteArray& bytes);

    /// Empty when the bytes do not begin as a PNG, or it is wider or taller than any picture that is shown.
    [[nodiscard]] QSize size() const { return size_; }

    /// The memory that decoding takes besides the pixels: the library's rows and the inflaters.
    [[nodiscard]] qint64 workingBytes() const;

    /// The picture with its colours as they are stored, as Format_RGB32, or Format_ARGB32 when it has transparency;
    /// none when any of it is damaged, its compressed data is far more than its rows could need or comes in far more
    /// blocks than encoders write, or it goes past `bounds` or the processor time that pictures of its size and kind
    /// take, with a wide margin.
    [[nodiscard]] DecodedPicture decode(const DecodeBounds& bounds = {}) const;

private:
    const QByteArray& bytes_;
    QSize size_;
    bool hasAlpha_ = false;
    qint64 mostData_ = 0;
    qint64 mostBlocks_ = 0;
    qint64 rowBytes_ = 0;
    std::chrono::nanoseconds allowance_{};
};

} // namespace zv
