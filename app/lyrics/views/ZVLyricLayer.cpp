#include "app/lyrics/views/ZVLyricLayer.h"

#include "app/lyrics/model/LyricFont.h"

#include <QFontMetricsF>
#include <QPainter>

ZVLyricLayer::ZVLyricLayer(const QString& text, const QFont& font, int width) : font_(font)
{
    const QFontMetricsF metrics(font);
    text_ = metrics.elidedText(zv::shownLyricText(text), Qt::ElideRight, width);
    width_ = metrics.horizontalAdvance(text_);
    baselineBelowMiddle_ = metrics.ascent() - metrics.height() / 2;
}

QRectF ZVLyricLayer::textRect(const QRectF& frame) const
{
    return {std::round(frame.center().x() - width_ / 2), frame.top(), width_, frame.height()};
}

void ZVLyricLayer::paint(QPainter& painter, const QRectF& frame) const
{
    painter.setFont(font_);
    painter.drawText(QPointF(textRect(frame).left(), frame.center().y() + baselineBelowMiddle_), text_);
}
