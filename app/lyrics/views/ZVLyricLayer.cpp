#include "app/lyrics/views/ZVLyricLayer.h"

#include "app/lyrics/model/LyricFont.h"

#include <QFontMetricsF>
#include <QPainter>

ZVLyricLayer::ZVLyricLayer(const QString& text, const QFont& font, int width) : font_(font)
{
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(zv::shownLyricText(text), Qt::ElideRight, width);
    text_.setTextFormat(Qt::PlainText);
    text_.setText(shown);
    size_ = {metrics.horizontalAdvance(shown), metrics.height()};
}

QRectF ZVLyricLayer::textRect(const QRectF& frame) const
{
    return {std::round(frame.center().x() - size_.width() / 2), frame.top(), size_.width(), frame.height()};
}

void ZVLyricLayer::paint(QPainter& painter, const QRectF& frame) const
{
    painter.setFont(font_);
    painter.drawStaticText(QPointF(textRect(frame).left(), frame.center().y() - size_.height() / 2), text_);
}
