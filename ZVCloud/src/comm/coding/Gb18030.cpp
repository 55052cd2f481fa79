#include "comm/coding/Gb18030.h"

#include "comm/text/ByteText.h"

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

} // namespace

std::optional<QString> GB18030String(QByteArrayView bytes)
{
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
    return text.isValidUtf16() ? zv::TextConverter(kGb18030, kUtf8).convertAll(text.toUtf8()) : std::nullopt;
}

QByteArray QX_AllowLossyConversion_GB18030EncodeData(const QString& text)
{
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
