#include "app/kit/text/TextLayout.h"

#include "app/foundation/TextMetrics.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace zv {

int textWidth(const QString& text, const QFont& font)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

QSize zv_sizeToFit(const QString& text, const QFont& font)
{
    const QSizeF size = text.isEmpty() ? QSizeF(0, 0) : sizeWithFont(text, font);
    return {qCeil(size.width()), qCeil(size.height())};
}

namespace {

/// Closing marks, and the separator between a title and its subtitle, which belong to what comes before them.
bool mayNotStartLine(QChar c)
{
    return QStringView(u"，。、；：？！）》」』】〉…｜·").contains(c);
}

/// Ideographs and full-width forms, between which a line may break anywhere.
bool isIdeographic(QChar c)
{
    return c.unicode() >= 0x2E80 && !c.isSurrogate();
}

} // namespace

QStringList zv_getSeparatedLines(const QString& text, const QFont& font, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.textLength() > 0)
            lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();

    // Where a wrapped line would begin with a closing mark, or the last line would hold a single character, the
    // ideograph before the break moves down with it, and the rest flows again.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& before = lines.at(i - 1);
        const QString& line = lines.at(i);
        const bool isLone = i == lines.size() - 1 && line.size() == 1;
        if (before.size() < 3 || !isIdeographic(before.back()) || !(mayNotStartLine(line.front()) || isLone))
            continue;
        const QString rest = before.back() + lines.mid(i).join(QString());
        lines[i - 1].chop(1);
        lines.resize(i);
        lines << zv_getSeparatedLines(rest, font, width);
        break;
    }
    return lines;
}

QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? "<qt>" + text.toHtmlEscaped() + "</qt>" : text;
}

QString toolTipIfCut(const QString& text, const QFont& font, int width)
{
    return textWidth(text, font) > width ? plainToolTip(text) : QString();
}

QString plainMenuText(QString text)
{
    return text.replace(u'&', "&&").replace(u'\t', u' ');
}

} // namespace zv
