#include "comm/json/LenientJsonText.h"

#include <QString>

#include <algorithm>

namespace zv {
namespace {

bool isLineBreak(QChar c)
{
    return c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == '-' || c == '+' || c == '.';
}

/// The length of the string, comment, word or single character that `rest` starts with.
qsizetype tokenLength(QStringView rest)
{
    if (rest.startsWith('"')) {
        qsizetype end = 1;
        while (end < rest.size() && rest[end] != '"')
            end += rest[end] == '\\' ? 2 : 1;
        return std::min(end + 1, rest.size());
    }
    if (rest.startsWith(u"//"))
        return std::ranges::find_if(rest, isLineBreak) - rest.begin();
    if (rest.startsWith(u"/*")) {
        const qsizetype end = rest.indexOf(u"*/", 2);
        return end < 0 ? rest.size() : end + 2;
    }
    return std::max<qsizetype>(1, std::ranges::find_if_not(rest, isWordCharacter) - rest.begin());
}

} // namespace

LenientJsonText::LenientJsonText(QByteArrayView text)
{
    const QString source = QString::fromUtf8(text);
    qsizetype depth = 0;
    for (QStringView rest = source; !rest.isEmpty();) {
        const QStringView token = rest.first(tokenLength(rest));
        rest = rest.sliced(token.size());

        const QChar first = token.front();
        if (first <= ' ' || isLineBreak(first) || (first == '/' && token.size() > 1)) {
            value += ' ';
            continue;
        }
        value += token.toUtf8();
        if (first == '-' || first.isDigit())
            numbers << token.toLatin1();
        else if (first == '{' || first == '[')
            ++depth;
        else if (first == '}' || first == ']')
            --depth;
        if (depth <= 0)
            break;
    }
}

} // namespace zv
