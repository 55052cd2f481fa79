/*
 * Shows one line of text and, when it is wider than the widget, moves it in a cycle of rest and
 * slide. updateLayerFrames() is the single way back to the start: it measures, resets the shift
 * and arms the rest timer, which leads to scrollTextField(). The Glide then calls shifted() on
 * each step, and its last step arms the timer for the next round.
 */
#include "app/kit/text/MPScrollingTextField.h"

#include "app/foundation/TextCleaner.h"
#include "app/kit/text/TextLayout.h"

#include <QEvent>
#include <QPainter>

using namespace zv;

namespace {

constexpr std::chrono::seconds kRestTime{2};
constexpr qreal kFadeShare = 0.05;

} // namespace

MPScrollingTextField::MPScrollingTextField(QWidget* parent) : QWidget(parent), shift_([this] { shifted(); })
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MPScrollingTextField::setStringValue(const QString& text)
{
    const QString cleaned = cleanText(text);
    if (cleaned == text_)
        return;
    text_ = cleaned;
    setAccessibleName(text_);
    updateLayerFrames();
    updateGeometry();
}

void MPScrollingTextField::setTextColor(const QColor& colour)
{
    textColor_ = colour;
    update();
}

void MPScrollingTextField::setScrollingRate(double rate)
{
    scrollingRate_ = rate;
    updateLayerFrames();
}

void MPScrollingTextField::setScrollingOffset(double gap)
{
    scrollingOffset_ = gap;
    updateLayerFrames();
}

QSize MPScrollingTextField::sizeHint() const
{
    return {stringWidth_, fontMetrics().height()};
}

void MPScrollingTextField::updateLayerFrames()
{
    stringWidth_ = textWidth(text_, font());
    shift_.jumpTo(0);
    rest_.stop();
    // Without overflow, a positive rate and a window on show, no timer starts and the text stands
    // still.
    if (stringWidth_ > width() && scrollingRate_ > 0 && isVisible() && !window()->isMinimized())
        rest_.startOnce(kRestTime, [this] { scrollTextField(); });
    update();
}

void MPScrollingTextField::scrollTextField()
{
    // A width of 300 with a gap of 50 at 20 pixels a second slides 350 pixels in 17.5 seconds. The
    // rate is above zero here, as updateLayerFrames() checks it before arming the timer.
    const qreal distance = stringWidth_ + scrollingOffset_;
    const std::chrono::duration<qreal> time(distance / scrollingRate_);
    shift_.moveTo(distance, std::chrono::round<std::chrono::milliseconds>(time), QEasingCurve::Linear);
}

void MPScrollingTextField::shifted()
{
    // The copy now stands where the text began, so nothing moves when the two change places.
    if (!shift_.isRunning()) {
        shift_.jumpTo(0);
        rest_.startOnce(kRestTime, [this] { updateLayerFrames(); });
    }
    update();
}

bool MPScrollingTextField::event(QEvent* event)
{
    // These events change whether the text fits or can be seen, so the cycle starts over.
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::Show || type == QEvent::Hide)
        updateLayerFrames();
    return QWidget::event(event);
}

void MPScrollingTextField::paintEvent(QPaintEvent*)
{
    constexpr int kFlags = Qt::AlignVCenter | static_cast<int>(Qt::TextSingleLine | Qt::TextDontClip);
    QPainter painter(this);
    if (stringWidth_ <= width()) {
        painter.setPen(textColor_);
        return painter.drawText(rect(), kFlags, text_);
    }

    const QColor clear = theme::withAlpha(textColor_, 0);
    QLinearGradient ink(0, 0, width(), 0);
    // The left edge fades only during a slide, so the first letters stay readable at rest. At
    // width 200 each fade covers 10 pixels.
    ink.setStops(
        {{0, isScrolling() ? clear : textColor_}, {kFadeShare, textColor_}, {1 - kFadeShare, textColor_}, {1, clear}});
    painter.setPen(QPen(ink, 1));
    // The second copy starts one slide distance to the right, and so reaches 0 as the slide ends.
    for (const qreal x : {0.0, stringWidth_ + scrollingOffset_})
        painter.drawText(QRectF(x - shift(), 0, stringWidth_, height()), kFlags, text_);
}
