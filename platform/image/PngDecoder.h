#pragma once

#include "platform/image/DecodeBudget.h"

#include <QByteArray>
#include <QImage>

#include <chrono>

namespace zv {

/// The PNG library's reader over the bytes of one PNG, which it does not copy. It reads the picture and its
/// transparency and nothing else: no text, profile or other metadata is inflated or kept, and the picture it gives
/// carries none.
class PngDecoder {
public:
    explicit PngDecoder(const QByteArray& bytes);

    /// Empty when the bytes do not begin as a PNG, or it is wider or taller than any picture that is shown.
    [[nodiscard]] QSize size() const { return header_.size; }

    /// The memory that decoding takes besides the pixels: the library's rows and the inflaters.
    [[nodiscard]] qint64 workingBytes() const;

    /// The picture with its colours as they are stored, as Format_RGB32, or Format_ARGB32 when it has transparency;
    /// none when any of it is damaged, its compressed data is far more than its rows could need or comes in far more
    /// blocks than encoders write, or it goes past `bounds` or the processor time that pictures of its size and kind
    /// take, with a wide margin.
    [[nodiscard]] DecodedPicture decode(const DecodeBounds& bounds = {}) const;

    /// What the header tells of a PNG and of what its decode may take.
    struct Header {
        QSize size;
        bool hasAlpha = false;
        /// The most compressed data that its rows are taken to need, and the most blocks that it may come in.
        qint64 mostData = 0;
        qint64 mostBlocks = 0;
        /// Its rows as stored, each with its filter's byte.
        qint64 rowBytes = 0;
        /// The most processor time that its decode is taken to need.
        std::chrono::nanoseconds allowance{};
    };

private:
    const QByteArray& bytes_;
    Header header_;
};

} // namespace zv
