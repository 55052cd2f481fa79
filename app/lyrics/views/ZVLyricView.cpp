#include "app/lyrics/views/ZVLyricView.h"

#include "app/foundation/Product.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr std::chrono::milliseconds kScrollTime(600);
/// The share of the height, at the top and at the bottom, over which lines fade out.
constexpr qreal kFade = 0.3;

} // namespace

ZVLyricView::ZVLyricView(QWidget* parent)
    : LyricDisplay(parent), middleLine_([this] { update(); }, -1), sweep_(*this, [this] {
          const int line = currentLyricLine();
          return lineAt(line) ? layerOf(line).textRect(lineFrame(line)) : QRectF();
      })
{
    setObjectName("lyricView");
    // A scroll repaints every line and what lies beneath them, a picture in full screen; one line's height in 0.6 s
    // looks as smooth at 30 frames a second.
    constexpr std::chrono::milliseconds kScrollFrameInterval{33};
    middleLine_.setFrameInterval(kScrollFrameInterval);
}

QString ZVLyricView::statusText() const
{
    switch (lyricStatus()) {
    case LyricStatus::Idle:
        return kProductSlogan;
    case LyricStatus::Fetching:
        return "正在获取歌词...";
    case LyricStatus::NoLyric:
        return "这首歌还没有歌词呢！";
    default:
        return lineCount() > 0 ? "" : "没有找到歌词";
    }
}

QRectF ZVLyricView::lineFrame(int index) const
{
    const qreal top = (height() - lineHeight()) / 2.0 + (index - middleLine_.value()) * lineHeight();
    return {0, top, static_cast<qreal>(width()), static_cast<qreal>(lineHeight())};
}

void ZVLyricView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (lineCount() == 0) {
        zv::paintText(painter, rect(), statusText(), zv::theme::font(textSize()), textColorHighlighted(),
                      Qt::AlignCenter);
        return;
    }

    const auto lineAtY = [this](int y) {
        return static_cast<int>(std::floor((y - lineFrame(0).top()) / lineHeight()));
    };
    const int last = std::min(lineAtY(event->rect().bottom()), lineCount() - 1);
    const QPen plain = fadingPen(textColor());
    const qreal fadeHeight = kFade * height();
    for (int line = std::max(lineAtY(event->rect().top()), 0); line <= last; ++line) {
        const QRectF frame = lineFrame(line);
        // A line clear of both fades is drawn in its plain colour, which costs a good deal less than a gradient.
        const bool isClear = frame.top() >= fadeHeight && frame.bottom() <= height() - fadeHeight;
        const auto paintLine = [&](bool sung) {
            const QColor colour = sung ? textColorHighlighted() : textColor();
            painter.setPen(isClear ? QPen(colour) : sung ? fadingPen(colour) : plain);
            layerOf(line).paint(painter, frame);
        };
        if (line == currentLyricLine())
            sweep_.paint(painter, paintLine);
        else
            paintLine(false);
    }
}

void ZVLyricView::resizeEvent(QResizeEvent* event)
{
    layers_.clear();
    LyricDisplay::resizeEvent(event);
}

zv::LyricDisplay::Measure ZVLyricView::measure() const
{
    return {.fontSize = textSize(), .maxWidth = width()};
}

void ZVLyricView::layoutLyricContent(bool animated)
{
    const LyricLine* line = lineAt(currentLyricLine());
    // A line that is over before the scrolling would be is jumped to, and so is every line out of sight.
    if (animated && isVisible() && !(line && line->span() < kScrollTime.count()))
        middleLine_.moveTo(currentLyricLine(), kScrollTime, QEasingCurve::InOutSine);
    else
        middleLine_.jumpTo(currentLyricLine());
    sweep_.moveTo(line && !isWordTimed() && line->IsActiveAt(schedule()) ? 1 : 0, false);
    update();
}

void ZVLyricView::restyle()
{
    layers_.clear();
    setAccessibleDescription(statusText());
    update();
}

const ZVLyricLayer& ZVLyricView::layerOf(int index)
{
    if (const auto layer = layers_.find(index); layer != layers_.end())
        return layer->second;
    return layers_.try_emplace(index, lineAt(index)->text, zv::theme::font(textSize()), width()).first->second;
}

QPen ZVLyricView::fadingPen(const QColor& colour) const
{
    const QColor clear = zv::theme::withAlpha(colour, 0);
    QLinearGradient fade(0, 0, 0, height());
    fade.setStops({{0, clear}, {kFade, colour}, {1 - kFade, colour}, {1, clear}});
    return {fade, 1};
}
