#include "app/foundation/TextCleaner.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

/// The character of one whole entity, or the entity itself when it names none.
QString decodedEntity(const QRegularExpressionMatch& entity)
{
    if (!entity.hasCaptured("decimal") && !entity.hasCaptured("hex")) {
        const QString name = entity.captured();
        return name == "&nbsp;" ? " " : zv_htmlDecode(name);
    }
    const char32_t code =
        entity.hasCaptured("hex") ? entity.captured("hex").toUInt(nullptr, 16) : entity.captured("decimal").toUInt();
    const bool isCharacter = code > 0 && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code);
    return isCharacter ? QString::fromUcs4(&code, 1) : entity.captured();
}

} // namespace

QString zv::cleanText(const QString& text)
{
    // Rows call this while they paint, and nearly every text has nothing to clean.
    if (!text.contains('&') && !text.contains('\\'))
        return text;

    static const QRegularExpression kMarkup(R"(&(?:#(?<decimal>\d+)|#[xX](?<hex>[[:xdigit:]]+)|[[:alnum:]]+);|\\[nr])");
    QString cleaned;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : kMarkup.globalMatch(text)) {
        cleaned += QStringView(text).sliced(done, match.capturedStart() - done);
        if (match.capturedView().startsWith('&'))
            cleaned += decodedEntity(match);
        done = match.capturedEnd();
    }
    return cleaned + text.sliced(done);
}

QString zv_htmlDecode(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}
