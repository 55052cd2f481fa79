#pragma once

#include <QByteArray>

#include <optional>

/// The byte-level steps of unpacking a reply. Lengths that a reply announces are limits, never allocations.
class NetSrcDownloadManager {
public:
    /// The little-endian number in the first four bytes, which must be there.
    static quint32 getIntegerFromPoint(QByteArrayView bytes);

    /// Inflates a zlib stream; nothing when it is damaged, cut short or holds more than `limit` bytes.
    static std::optional<QByteArray> uncompressToDst(QByteArrayView source, qsizetype limit);

    /// Inflates a block made of its compressed length, its inflated length and a zlib stream.
    static std::optional<QByteArray> uncompressBlock(QByteArrayView block);

    /// What follows `head`, when the bytes begin with it in any letter case.
    static std::optional<QByteArray> getContentFrom(const QByteArray& bytes, QByteArrayView head);
};
