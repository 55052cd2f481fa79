// The operation of OnlineDataParser that reads the line-based suggestion reply.
#include "catalogue/parser/OnlineDataParser.h"

#include "comm/text/StringHelpers.h"

namespace {

constexpr QByteArrayView kLineEnd = "\r\n";
constexpr QByteArrayView kBlockEnd = "\r\n\r\n";
constexpr QByteArrayView kHitCountKey = "HITNUM=";
constexpr QByteArrayView kWordKey = "RELWORD=";
constexpr qsizetype kLongestHitCount = 15;
constexpr qsizetype kLongestWord = 255;

/// Cuts the next block, with its last line end, off the text. An empty block comes back empty.
QByteArrayView takeBlock(QByteArrayView& text)
{
    const qsizetype end = text.indexOf(kBlockEnd);
    if (end < 0)
        return std::exchange(text, {});
    const QByteArrayView block = text.first(end == 0 ? 0 : end + kLineEnd.size());
    text = text.sliced(end + kBlockEnd.size());
    return block;
}

/// Cuts the next line off the block. A line without its end may have been cut short, and comes back empty.
QByteArrayView takeLine(QByteArrayView& block)
{
    const qsizetype end = block.indexOf(kLineEnd);
    const QByteArrayView line = block.first(std::max<qsizetype>(end, 0));
    block = end < 0 ? QByteArrayView() : block.sliced(end + kLineEnd.size());
    return line;
}

QByteArrayView valueOf(QByteArrayView line, QByteArrayView key, qsizetype longest)
{
    return line.startsWith(key) ? line.sliced(key.size(), std::min(line.size() - key.size(), longest))
                                : QByteArrayView();
}

} // namespace

SearchTips OnlineDataParser::parseSearchTipsWith(const QByteArray& reply)
{
    QByteArrayView text(reply.constData()); // up to a terminating zero, should the service send one
    if (!text.contains(kBlockEnd))
        return {};

    SearchTips tips;
    QByteArrayView header = takeBlock(text);
    if (const auto count = valueOf(takeLine(header), kHitCountKey, kLongestHitCount); !count.isEmpty()) {
        tips.hitCount = zv::leadingInt(QString::fromLatin1(count));
        if (tips.hitCount <= 0)
            return tips;
    }
    for (QByteArrayView block = takeBlock(text); !block.isEmpty(); block = takeBlock(text)) {
        while (!block.isEmpty()) {
            const QByteArrayView word = valueOf(takeLine(block), kWordKey, kLongestWord);
            if (!word.isEmpty() && word.isValidUtf8())
                tips.words.append(QString::fromUtf8(word));
        }
    }
    return tips;
}
