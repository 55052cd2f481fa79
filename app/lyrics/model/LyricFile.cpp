/*
 * Reads and deciphers lyric files, and keeps a time offset in a trailer of fixed size at their
 * end. read takes off the trailer and the plain marker and remembers where the content ended in
 * the file. writeTrailer needs that position to put a trailer there later, and decoded works on
 * the content read left over.
 */
#include "app/lyrics/model/LyricFile.h"

#include "platform/ServiceSettings.h"

#include <QFile>

#include <charconv>

namespace {

constexpr QByteArrayView kPlainMarker = "utf8\r\n";
constexpr QByteArrayView kTrailerHead = "\r\noffset=";
constexpr qsizetype kTrailerSize = 30;
constexpr qsizetype kBase64GroupSize = 4;

constexpr std::pair<QStringView, LyricType> kExtensions[] = {
    {u"lrcx", LyricType::WordTimed},
    {u"lrc", LyricType::LineTimed},
    {u"static", LyricType::Static},
};

} // namespace

LyricType LyricFileType(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // The path needs a slash and a name before the dot. "/music/a.lrc" has them at 6 and 8 and
    // passes; "/music/.lrc" has them at 6 and 7 and gives None, as does a bare "a.lrc".
    if (slash < 0 || dot <= slash + 1)
        return LyricType::None;
    for (const auto& [extension, type] : kExtensions) {
        if (extension.compare(QStringView(path).sliced(dot + 1), Qt::CaseInsensitive) == 0)
            return type;
    }
    return LyricType::None;
}

void XorWithKey(QByteArray& data, QByteArrayView key)
{
    if (key.isEmpty())
        return;
    // The key repeats over the data: with a key of 3 bytes, byte 4 uses key[1]. Applying the same
    // key twice restores the data. An empty key has to return earlier, as the remainder by zero is
    // undefined.
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
}

namespace zv {

std::optional<LyricFile> LyricFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    LyricFile lyric{.content = file.readAll()};
    if (lyric.content.isEmpty())
        return std::nullopt;

    // The same words anywhere else are part of the lyric, and must not be overwritten.
    if (const QByteArray tail = lyric.content.right(kTrailerSize);
        tail.size() == kTrailerSize && tail.startsWith(kTrailerHead)) {
        // Parsing stops at the zero bytes that pad the number. Without a readable number, offset
        // keeps its value.
        std::from_chars(tail.cbegin() + kTrailerHead.size(), tail.cend(), lyric.offset);
        lyric.content.chop(kTrailerSize);
    }
    // Taken after the trailer is cut off but before the marker is, since it is a position in the
    // file: 1030 bytes with a trailer give 1000, though the content then shrinks to 994.
    lyric.trailerPosition = lyric.content.size();
    lyric.markedPlain = lyric.content.startsWith(kPlainMarker);
    if (lyric.markedPlain)
        lyric.content.remove(0, kPlainMarker.size());
    return lyric;
}

bool LyricFile::writeTrailer(const QString& path, qint64 position, int offset)
{
    QFile file(path);
    // ExistingOnly keeps a lyric file that was deleted meanwhile from coming back as a bare
    // trailer.
    if (path.isEmpty() || !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !file.seek(position))
        return false;
    const QByteArray tail = file.readAll();
    // The file must end at `position` or hold exactly one trailer after it; otherwise its content
    // is no longer what was read, and nothing is written. The size check also catches a file that
    // has become shorter.
    const bool endsThere =
        tail.isEmpty() ? file.size() == position : tail.size() == kTrailerSize && tail.startsWith(kTrailerHead);
    // An offset of 500 takes 9 + 3 bytes and 18 zero bytes of padding. The constant size lets a
    // new trailer cover an old one completely.
    const QByteArray trailer = (kTrailerHead.toByteArray() + QByteArray::number(offset)).leftJustified(kTrailerSize, 0);
    return endsThere && (tail == trailer || (file.seek(position) && file.write(trailer) == kTrailerSize));
}

std::optional<QByteArray> LyricFile::decoded() const
{
    auto result = QByteArray::fromBase64Encoding(content, QByteArray::AbortOnBase64DecodingErrors);
    // Padded Base64 comes in groups of four, so a length such as 10 is refused whatever the
    // decoder made of it.
    if (content.size() % kBase64GroupSize != 0 || !result || result.decoded.isEmpty())
        return std::nullopt;
    XorWithKey(result.decoded, serviceKey("lyric"));
    return result.decoded;
}

} // namespace zv
