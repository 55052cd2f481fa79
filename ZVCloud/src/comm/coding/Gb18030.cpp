#include "comm/coding/Gb18030.h"

#include "comm/text/ByteText.h"

#include <algorithm>

namespace {

constexpr char kGb18030[] = "GB18030";
constexpr char kUtf8[] = "UTF-8";

bool isLeadByte(char c)
{
    return static_cast<uchar>(c) >= 0x81 && static_cast<uchar>(c) <= 0xFE;
}

/// How many bytes the character at the start of `bytes` takes, if it is one.
qsizetype announcedLength(QByteArrayView bytes)
{
    if (!isLeadByte(bytes[0]))
        return 1;
    return bytes.size() > 1 && IsDigitChar(bytes[1]) ? 4 : 2;
}

/// Below 0x80 GB18030 is ASCII, byte for byte, so such text needs no converter (and the converter's tables are loaded
/// only once text of another script comes).
bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<uchar>(c) < 0x80; });
}

bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

std::optional<QString> GB18030String(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    const auto utf8 = zv::TextConverter(kUtf8, kGb18030).convertAll(bytes);
    return utf8 ? std::optional(QString::fromUtf8(*utf8)) : std::nullopt;
}

std::optional<QString> stringWithGB18030Bytes(QByteArrayView bytes)
{
    return GB18030String(bytes);
}

QString QX_AllowLossyConversion_GB18030String(QByteArrayView bytes)
{
    if (const auto text = GB18030String(bytes))
        return *text;
    return GB18030String(dataByHealingGB18030Bytes(bytes)).value_or(QString());
}

QByteArray dataByHealingGB18030Bytes(QByteArrayView bytes)
{
    zv::TextConverter decoder(kUtf8, kGb18030);
    QByteArray healed;
    healed.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        const qsizetype length = announcedLength(bytes);
        if (length > bytes.size())
            break;
        const QByteArrayView character = bytes.first(length);
        const bool valid =
            length == 1 ? static_cast<uchar>(character[0]) < 0x80 : decoder.convertAll(character).has_value();
        if (valid)
            healed.append(character);
        // Only the first byte of a bad sequence goes: the next may start a good one.
        bytes = bytes.sliced(valid ? length : 1);
    }
    return healed;
}

std::optional<QByteArray> StringToGB18030Data(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();
    return text.isValidUtf16() ? zv::TextConverter(kGb18030, kUtf8).convertAll(text.toUtf8()) : std::nullopt;
}

QByteArray QX_AllowLossyConversion_GB18030EncodeData(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();
    return zv::TextConverter("GB18030//TRANSLIT", kUtf8).convertAll(text.toUtf8()).value_or("");
}

ConvertedText Utf8ToGb18030(QByteArrayView text)
{
    return ConvertTextEncoding(kGb18030, kUtf8, text);
}

ConvertedText Gb18030ToUtf8(QByteArrayView text)
{
    return ConvertTextEncoding(kUtf8, kGb18030, text);
}
