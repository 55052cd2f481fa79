/*
 * Paints the membership cards by hand instead of using child widgets. refresh copies names, icons
 * and state texts from the rights manager into cards_ and asks for a repaint. paintEvent reads
 * only that copy, so a change in the rights stays unseen until the next refresh. The boxes are
 * worked out from the current width at each painting, so they follow a resize.
 */
#include "app/pages/mine/MembershipCards.h"

#include "app/foundation/DateHelpers.h"
#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "fee/ZVMusicFeeUserManager.h"

#include <QPainter>

namespace {

using namespace zv;

constexpr int kCardHeight = 48;
constexpr int kGrid = 4;
constexpr int kGap = 8;
constexpr int kPadding = 12;
constexpr int kIconSide = 24;
constexpr int kLineHeight = 18;
constexpr qreal kIdleCardOpacity = 0.7;

// Any state other than None and Active reads as expired. An end time of zero or less counts as no
// date, and then only the state is told; otherwise it is taken as seconds since the epoch.
QString stateText(const ZVMembershipInfo& membership)
{
    const bool isActive = membership.state == RightState::Active;
    if (membership.state == RightState::None)
        return "未开通";
    if (membership.endTime <= 0)
        return isActive ? "已开通" : "已过期";
    const QString end = date::string_yyyy_MM_dd(QDateTime::fromSecsSinceEpoch(membership.endTime));
    return isActive ? end + " 到期" : "已于 " + end + " 过期";
}

} // namespace

MembershipCards::MembershipCards(QWidget* parent) : QWidget(parent)
{
    setObjectName("membershipCards");
    setFixedHeight(kCardHeight);
}

void MembershipCards::refresh()
{
    const auto card = [](const char* name, const char* drawing, const ZVMembershipInfo& membership) {
        return Card{name, drawing, stateText(membership), membership.state == RightState::Active};
    };
    const ZVMusicFeeUserManager& rights = ZVMusicFeeUserManager::shareMgr();
    cards_ = {card("音乐包", "headphones", rights.musicPackageInfo()), card("豪华VIP", "crown", rights.superVipInfo()),
              card("VIP", "star", rights.vipInfo())};

    // The cards are only painted, so a screen reader learns their texts from this one accessible
    // name.
    QStringList spoken;
    for (const Card& each : std::as_const(cards_))
        spoken.append(each.name + "：" + each.state);
    setAccessibleName(spoken.join("；"));
    update();
}

QList<QRect> MembershipCards::cardFrames() const
{
    QList<QRect> frames;
    const auto count = static_cast<int>(cards_.size());
    // There are no cards before the first refresh, and the share below would divide by zero.
    if (count == 0)
        return frames;
    const int gaps = (count - 1) * kGap;
    // The share is rounded down to a multiple of kGrid, and the last card takes what is left over.
    // With three cards and a width of 410, the gaps take 16, 394 / 3 gives 131, and the share
    // becomes 128. The cards start at 0, 136 and 272, and the last is 138 wide.
    const int share = (width() - gaps) / count / kGrid * kGrid;
    for (int index = 0, x = 0; index < count; ++index, x += share + kGap)
        frames.append({x, 0, index + 1 < count ? share : width() - x, kCardHeight});
    return frames;
}

void MembershipCards::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QList<QRect> frames = cardFrames();
    for (qsizetype index = 0; index < cards_.size(); ++index) {
        const Card& card = cards_.at(index);
        const QRect& box = frames.at(index);
        paintRoundedBox(painter, box, theme::kRadius,
                        card.isActive ? theme::kAccentWash : theme::withAlpha(theme::kPage, kIdleCardOpacity),
                        card.isActive ? theme::kAccent : theme::kHairline);
        // At a card height of 48 the icon starts 12 from the top and 12 from the card's left edge,
        // which puts the text 48 from that edge.
        const QRect icon(box.x() + kPadding, (box.height() - kIconSide) / 2, kIconSide, kIconSide);
        paintIcon(painter, icon, card.drawing, card.isActive ? theme::kAccentText : theme::kTextDisabled);

        // The two lines meet at the middle of the card: the name starts at 6, and the state, one
        // line height lower, at 24. The width of zero is only a start, as setLeft and setRight
        // each move one edge.
        QRect line(0, box.height() / 2 - kLineHeight, 0, kLineHeight);
        line.setLeft(icon.x() + kIconSide + kPadding);
        line.setRight(box.right() - kPadding);
        paintText(painter, line, card.name, theme::font(theme::kFontBody, card.isActive ? QFont::Bold : QFont::Normal),
                  card.isActive ? theme::kTitle : theme::kTextSecondary);
        paintText(painter, line.translated(0, kLineHeight), card.state, theme::font(theme::kFontTiny),
                  card.isActive ? theme::kTextSecondary : theme::kTextMuted);
    }
}
