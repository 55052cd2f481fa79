#include "comm/cache/NetSrcDownloadManager.h"

#include "comm/request/ReplyLimits.h"

#include <QScopeGuard>
#include <QtEndian>

#include <zlib.h>

#include <array>

namespace {

constexpr qsizetype kLengthBytes = 4;
constexpr qsizetype kInflateStepBytes = 32 * 1024;
/// Blocks are catalogue and search pages, which inflated may be no longer than the longest page read as it stands;
/// a few hostile kilobytes could otherwise inflate to gigabytes.
constexpr qsizetype kLargestBlockBytes = zv::limits::kCataloguePage;

} // namespace

quint32 NetSrcDownloadManager::getIntegerFromPoint(QByteArrayView bytes)
{
    return qFromLittleEndian<quint32>(bytes.first(kLengthBytes).data());
}

std::optional<QByteArray> NetSrcDownloadManager::uncompressToDst(QByteArrayView source, qsizetype limit)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(source.data()));
    stream.avail_in = static_cast<uInt>(source.size());
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray text;
    std::array<char, kInflateStepBytes> step;
    int result = Z_OK;
    while (result == Z_OK && text.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(step.data());
        stream.avail_out = kInflateStepBytes;
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(step.data(), kInflateStepBytes - stream.avail_out);
    }
    return result == Z_STREAM_END && text.size() <= limit ? std::optional(text) : std::nullopt;
}

std::optional<QByteArray> NetSrcDownloadManager::uncompressBlock(QByteArrayView block)
{
    if (block.size() < 2 * kLengthBytes)
        return std::nullopt;
    const qsizetype compressedLength = getIntegerFromPoint(block);
    const qsizetype inflatedLength = getIntegerFromPoint(block.sliced(kLengthBytes));
    const QByteArrayView stream = block.sliced(2 * kLengthBytes);
    if (stream.size() < compressedLength)
        return std::nullopt;
    return uncompressToDst(stream.first(compressedLength), std::min(inflatedLength, kLargestBlockBytes));
}

std::optional<QByteArray> NetSrcDownloadManager::getContentFrom(const QByteArray& bytes, QByteArrayView head)
{
    if (bytes.left(head.size()).compare(head, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return bytes.sliced(head.size());
}
