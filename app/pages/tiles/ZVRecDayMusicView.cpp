/*
 * Paints a box over the whole frame and, on top, the day, the month and a fixed title. The texts
 * are made in the constructor, so painting depends on the size and two flags. The owner sets those
 * flags as its hover and cover states change.
 */
#include "app/pages/tiles/ZVRecDayMusicView.h"

#include "app/foundation/DateHelpers.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "platform/Clock.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr char kTitle[] = "每日推荐";
constexpr int kDesignHeight = 140;
constexpr int kDayFontSize = 45;
constexpr int kRuleInset = 15;
constexpr int kRuleLength = 20;
constexpr qreal kFadedOpacity = 0.25;
constexpr qreal kVeil = 0.6;

} // namespace

ZVRecDayMusicView::ZVRecDayMusicView(QWidget* parent) : QWidget(parent)
{
    // Month and day come from one reading of the clock, so they cannot fall on different sides of
    // midnight.
    const QDateTime today = Clock::now();
    month_ = date::monthEnStringWithDate(today).left(3) + u'.';
    day_ = today.toString(u"dd");
    setObjectName("recommandDayView");
    setAccessibleName(kTitle);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ZVRecDayMusicView::setFaded(bool faded)
{
    isFaded_ = faded;
    update();
}

void ZVRecDayMusicView::setOverPlaceholder(bool overPlaceholder)
{
    // Repaints on a real change alone. The tile calls this from its own paint event, where an
    // unconditional update could keep the repaints going without end.
    if (std::exchange(isOverPlaceholder_, overPlaceholder) != overPlaceholder)
        update();
}

void ZVRecDayMusicView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRoundedBox(painter, rect(), theme::kRadius,
                    isOverPlaceholder_ ? theme::kHeader : theme::withAlpha(Qt::black, kVeil));
    // Follows the box, so the box fills the frame at full strength while the drawing is centred
    // and faded. A frame 200 high shifts it down by 30.
    painter.translate(0, (height() - kDesignHeight) / 2);
    painter.setOpacity(isFaded_ ? kFadedOpacity : 1);

    paintText(painter, QRect(0, 24, width(), 45), day_, theme::font(kDayFontSize), theme::kOnDark, Qt::AlignCenter);
    // In a frame 140 wide the rules start at 15 and 105, either side of the day.
    for (const int x : {kRuleInset, width() - kRuleInset - kRuleLength})
        painter.fillRect(x, 49, kRuleLength, 1, theme::kOnDark);

    const QFont font = theme::font(theme::kFontLarge);
    const QColor soft = theme::withAlpha(theme::kOnDark, 0.8);
    paintText(painter, QRect(0, 72, width(), 18), month_, font, soft, Qt::AlignCenter);
    paintText(painter, QRect(0, 97, width(), 18), kTitle, font, soft, Qt::AlignCenter);
}
