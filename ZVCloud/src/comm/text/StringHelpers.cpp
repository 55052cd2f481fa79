#include "comm/text/StringHelpers.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <QUuid>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

QList<QStringView> composedCharacters(const QString& text)
{
    QList<QStringView> characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = 0; (end = finder.toNextBoundary()) > 0; start = end)
        characters.append(QStringView(text).sliced(start, end - start));
    return characters;
}

bool isEmoji(QStringView character)
{
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kSupplementary{0x1D000, 0x1F9C0};
    static constexpr Range kBasic[] = {{0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x2100, 0x27FF}, {0x2934, 0x2935},
                                       {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
                                       {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3299}};
    // A keycap, the emoji presentation selector, or the first half of a skin tone.
    static constexpr char16_t kModifiers[] = {0x20E3, 0xFE0F, 0xD83C};

    const auto holds = [](char32_t code) { return [code](Range r) { return code >= r.first && code <= r.last; }; };
    if (character.size() == 1)
        return std::ranges::any_of(kBasic, holds(character[0].unicode()));
    if (character[0].isHighSurrogate())
        return holds(QChar::surrogateToUcs4(character[0], character[1]))(kSupplementary);
    return std::ranges::count(kModifiers, character[1].unicode()) > 0;
}

/// The text as std::from_chars wants it: without leading white space or plus sign.
QByteArray numberBytes(QStringView text)
{
    text = text.trimmed();
    return (text.startsWith('+') ? text.sliced(1) : text).toLatin1();
}

} // namespace

bool zvs_isBlank(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

QString lrtrim(const QString& text)
{
    QStringView rest = text;
    while (rest.startsWith(' '))
        rest = rest.sliced(1);
    while (rest.endsWith(' '))
        rest.chop(1);
    return rest.toString();
}

std::optional<QString> getKey(const QString& line)
{
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? std::nullopt : std::optional(line.first(equals));
}

std::optional<QString> getStringValue(const QString& line)
{
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? std::nullopt : std::optional(line.sliced(equals + 1));
}

qint64 getIntegerValue(const QString& line)
{
    return zv::leadingInteger(getStringValue(line).value_or(QString()));
}

bool myContainsString(const QString& text, const QString& part)
{
    return !part.isEmpty() && text.contains(part);
}

std::optional<QString> suffixStringAfter(const QString& text, const QString& marker)
{
    return myContainsString(text, marker) ? std::optional(text.sliced(text.indexOf(marker))) : std::nullopt;
}

bool emo_containsEmoji(const QString& text)
{
    return std::ranges::any_of(composedCharacters(text), isEmoji);
}

QString zv_stringByRemovingControlCharacters(const QString& text)
{
    QString kept;
    for (const char32_t code : text.toUcs4()) {
        if (const auto category = QChar::category(code);
            category != QChar::Other_Control && category != QChar::Other_Format)
            kept += QChar::fromUcs4(code);
    }
    return kept;
}

QString subStringtoMaxByteIndex(const QString& text, qsizetype maxBytes)
{
    qsizetype length = 0;
    for (const QStringView character : composedCharacters(text)) {
        maxBytes -= character.toUtf8().size();
        if (maxBytes < 0)
            break;
        length += character.size();
    }
    return text.first(length);
}

QString getTimeStringFromSecond(quint32 seconds)
{
    return QString::asprintf("%02u:%02u", seconds / 60, seconds % 60);
}

QString generateGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

namespace zv {

qint64 leadingInteger(QStringView text)
{
    const QByteArray bytes = numberBytes(text);
    qint64 number = 0;
    if (std::from_chars(bytes.begin(), bytes.end(), number).ec == std::errc::result_out_of_range)
        return bytes.startsWith('-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return number;
}

int leadingInt(QStringView text)
{
    return static_cast<int>(
        std::clamp<qint64>(leadingInteger(text), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double leadingDouble(QStringView text)
{
    const QByteArray bytes = numberBytes(text);
    double number = 0;
    std::from_chars(bytes.begin(), bytes.end(), number);
    return qIsFinite(number) ? number : 0; // "inf" and "nan" are words here
}

bool leadingBool(QStringView text)
{
    text = text.trimmed();
    return text.startsWith('y', Qt::CaseInsensitive) || text.startsWith('t', Qt::CaseInsensitive) ||
           leadingInteger(text) != 0;
}

} // namespace zv
