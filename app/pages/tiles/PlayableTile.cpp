/*
 * Adds playing to a tile: a button under the pointer, a sign for the item in hand, and a caption
 * on the cover. Binding an item, a change of hover and the two playback notifications all lead to
 * updateButtonImage, which asks playState afresh instead of storing it. Subclasses replace
 * playState and play to use another manager.
 */
#include "app/pages/tiles/PlayableTile.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/images/ZVAnimatesView.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"
#include "app/playback/ZVCollectionMusicManager.h"
#include "catalogue/items/CollectionItems.h"
#include "platform/Dispatch.h"
#include "platform/Notifications.h"

#include <QPainter>

namespace zv {
namespace {

constexpr qint64 kWan = 10'000;
constexpr int kControlSide = 40;
constexpr int kCaptionHeight = 16;
constexpr int kCaptionInset = 6;
constexpr int kRoundCaptionInset = 10;
constexpr int kListenIconSide = 13;
constexpr int kListenIconGap = 3;

/// Darkens the foot of a cover, so that white text reads on any picture.
QLinearGradient gradientMask(const QRectF& cover)
{
    // The gradient runs upwards, so stop 0 is the bottom edge, where the caption stands, and stop
    // 1 the clear top.
    QLinearGradient gradient(cover.bottomLeft(), cover.topLeft());
    gradient.setStops(
        {{0, theme::withAlpha(Qt::black, 0.5)}, {0.2, theme::withAlpha(Qt::black, 0.2)}, {1, Qt::transparent}});
    return gradient;
}

/// The play and pause signs are holes in their discs, and would get lost in a busy cover without a dark ground.
class CoverButton : public ZVButton {
public:
    using ZVButton::ZVButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        constexpr int kInset = 6;
        {
            // This painter must end before the base class paints, since a widget can have only one
            // active painter; hence the inner block.
            QPainter painter(this);
            paintPill(painter, rect() - (QMargins() + kInset), theme::kPlayBar);
        }
        ZVButton::paintEvent(event);
    }
};

} // namespace

QString listenCountText(qint64 count)
{
    // 9999 stays "9999", while 10000 becomes "1.0万".
    return count < kWan ? QString::number(count) : listenCountInWan(count);
}

QString listenCountInWan(qint64 count)
{
    return QString::number(static_cast<double>(count) / kWan, 'f', 1) + "万";
}

PlayableTile::PlayableTile(const Frames& frames, QWidget* parent)
    : PlayableTile(frames, ZVOnlineItemBeginPlay, ZVOnlineItemEndPlay, parent)
{}

PlayableTile::PlayableTile(const Frames& frames, const char* beginPlay, const char* endPlay, QWidget* parent)
    : TileCell(frames, parent), playImage_(new ZVAnimatesView(this)), buttonImage_(new CoverButton(this))
{
    QRect middle(0, 0, kControlSide, kControlSide);
    middle.moveCenter(frames.cover.center());
    playImage_->setObjectName("playImage");
    playImage_->setImageName("radio");
    playImage_->setGeometry(middle);
    buttonImage_->setObjectName("buttonImage");
    buttonImage_->setGeometry(middle);
    buttonImage_->hide();
    connect(buttonImage_, &ZVButton::clicked, this, [this] { play(); });

    // Later, because the managers post in the middle of changing what is in hand.
    for (const char* name : {beginPlay, endPlay})
        notifications::observe(name, this, [this] { postToMain(this, [this] { updateButtonImage(); }); });
}

PlayableTile::PlayState PlayableTile::playState() const
{
    const auto& manager = ZVCollectionMusicManager::sharedCollectionMusicManager();
    // Asked first, because isPlaying speaks for whatever item the manager has in hand, not for
    // this tile's.
    if (!manager.isNowPlayingItem(*object()))
        return PlayState::NotCurrent;
    return manager.isPlaying() ? PlayState::Playing : PlayState::Paused;
}

void PlayableTile::play()
{
    // A node of the catalogue holds collections and no songs: playing it would only empty the queue.
    if (dynamic_cast<const OnlineListItemInfo*>(object().get()))
        Q_EMIT showDetail(OnlineItemPtr(object()));
    else
        ZVCollectionMusicManager::sharedCollectionMusicManager().playOnlineItem(object());
}

void PlayableTile::setCaption(const QString& text, CaptionStyle style)
{
    caption_ = text;
    captionStyle_ = style;
}

void PlayableTile::setListenCount(qint64 count)
{
    setCaption(count > 0 ? listenCountText(count) : QString(), CaptionStyle::Count);
}

void PlayableTile::bind(const OnlineItemInfo&)
{
    // Drops the caption of the earlier item. An override must therefore call this before it sets
    // its own caption, or the caption is lost.
    caption_.clear();
    updateButtonImage();
}

void PlayableTile::updateButtonImage()
{
    // A playback notification can arrive before the tile has its first item, and playState
    // dereferences the item.
    if (!object())
        return;
    const PlayState state = playState();
    // The button is seen only under the pointer, so its image and name are brought up to date just
    // then; entering the tile comes through here again.
    if (isEntered()) {
        buttonImage_->setImageName(state == PlayState::Playing ? "broad_pause" : "broad_play");
        buttonImage_->setAccessibleName(state == PlayState::Playing ? "暂停" : "播放");
    }
    buttonImage_->setVisible(isEntered());
    playImage_->setIsAnimates(!isEntered() && state == PlayState::Playing);
    // A paused item shows a still sign, so this follows the call that turns the animation off.
    if (!isEntered() && state == PlayState::Paused)
        playImage_->setImageViewNotHidden();
}

// The order matters: the gradient lies over the cover but under the caption, and the veil goes on
// last, so it dims the caption as well.
void PlayableTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCover(painter);
    if (!caption_.isEmpty()) {
        tintCover(painter, gradientMask(coverRect()));
        paintCaption(painter);
    }
    if (isEntered())
        tintCover(painter, theme::kVeil);
}

void PlayableTile::paintCaption(QPainter& painter) const
{
    const QFont font = theme::font(theme::kFontSmall);
    const bool centredCount = captionStyle_ == CaptionStyle::CentredCount;
    QRect line = coverRect().adjusted(kCaptionInset, 0, -kCaptionInset, centredCount ? -kRoundCaptionInset : -4);
    // QRect's bottom is the last row inside it, hence the 1. For a 140 high cover at 0 and an
    // inset of 10, bottom is 129 and top 114, which makes 16 rows.
    line.setTop(line.bottom() + 1 - kCaptionHeight);
    if (captionStyle_ == CaptionStyle::Date)
        return paintText(painter, line, caption_, font, theme::kOnDark, Qt::AlignCenter);

    constexpr int kIconRoom = kListenIconSide + kListenIconGap;
    if (centredCount)
        line.setLeft(line.left() + (line.width() - kIconRoom - textWidth(caption_, font)) / 2);
    paintImageCentred(painter, QRect(line.topLeft(), QSize(kListenIconSide, kCaptionHeight + 1)), "listen_cnt");
    paintText(painter, line.adjusted(kIconRoom, 0, 0, 0), caption_, font, theme::kOnDark);
}

} // namespace zv
