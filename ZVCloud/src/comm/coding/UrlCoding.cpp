#include "comm/coding/UrlCoding.h"

#include "comm/coding/Gb18030.h"
#include "comm/text/ByteText.h"

#include <QStringList>

namespace {

QString escaped(const QString& text, TextEncoding encoding, const QByteArray& alsoEscaped)
{
    const QByteArray bytes = encoding == TextEncoding::Utf8 ? text.toUtf8() : StringToGB18030Data(text).value_or("");
    return QString::fromLatin1(bytes.toPercentEncoding({}, alsoEscaped));
}

std::optional<QByteArray> unescaped(const QByteArray& text)
{
    for (qsizetype i = text.indexOf('%'); i >= 0; i = text.indexOf('%', i + 1)) {
        if (i + 2 >= text.size() || !IsHexDigitChar(text[i + 1]) || !IsHexDigitChar(text[i + 2]))
            return std::nullopt;
    }
    return QByteArray::fromPercentEncoding(text);
}

QString joinedPairs(const QMap<QString, QString>& parameters, QString (*escape)(const QString&))
{
    QStringList pairs;
    for (const auto [key, value] : parameters.asKeyValueRange())
        pairs << escape(key) + '=' + escape(value);
    return pairs.join('&');
}

} // namespace

QString encodeAsURIComponent(const QString& text, TextEncoding encoding)
{
    return escaped(text, encoding, {});
}

QString UrlEscapeUtf8(const QString& text)
{
    return encodeAsURIComponent(text, TextEncoding::Utf8);
}

QString UrlEscapeGb18030(const QString& text)
{
    return encodeAsURIComponent(text, TextEncoding::Gb18030);
}

QString zv_urlEncode(const QString& text)
{
    return zv_urlEncodeUseCoding(text, TextEncoding::Utf8);
}

QString zv_urlEncodeUseCoding(const QString& text, TextEncoding encoding)
{
    return escaped(text, encoding, "~");
}

QString zv_urlEncodeForJava(const QString& text)
{
    return zv_urlEncode(text).replace("%20", "+");
}

std::optional<QString> decodeURIComponent(const QString& text)
{
    const auto bytes = unescaped(text.toUtf8());
    return bytes && bytes->isValidUtf8() ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

std::optional<QString> zv_urlDecode(const QString& text)
{
    return decodeURIComponent(text);
}

std::optional<QString> UrlUnescapeUtf8(const QString& text)
{
    return decodeURIComponent(text);
}

std::optional<QString> UrlUnescapeGb18030(const QString& text)
{
    const auto bytes = unescaped(QX_AllowLossyConversion_GB18030EncodeData(text));
    return bytes ? GB18030String(*bytes) : std::nullopt;
}

std::optional<QString> zv_urlDecodeForJava(const QString& text)
{
    return decodeURIComponent(QString(text).replace('+', ' '));
}

QString PercentEncodeAll(QByteArrayView bytes, qsizetype size)
{
    // A multiple of three, so that a Chinese title is cut between two characters.
    const qsizetype limit = std::max<qsizetype>(size - 1, 0) / 3 * 3;
    QByteArray text;
    for (const char byte : bytes.first(std::min(bytes.size(), limit))) {
        if (byte == '\0')
            break;
        text.append('%').append(HexDigitHigh(byte)).append(HexDigitLow(byte));
    }
    return QString::fromLatin1(text);
}

QString encodeURLParams(const QMap<QString, QString>& parameters)
{
    return joinedPairs(parameters, zv_urlEncode);
}

QString buildURLWithParams(const QMap<QString, QString>& parameters)
{
    return joinedPairs(parameters, zv::guardQueryValue);
}

QString zv::guardQueryValue(const QString& value)
{
    QString guarded;
    for (const QChar c : value) {
        if (c <= ' ' || c == '\x7f' || c == '&' || c == '#')
            guarded += encodeAsURIComponent(c);
        else
            guarded += c;
    }
    return guarded;
}
