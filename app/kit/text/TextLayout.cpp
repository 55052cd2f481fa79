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
