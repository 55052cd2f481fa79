/*
 * Defines two tiles that become circles by taking half the cover's width as its corner radius. The
 * station tile builds on PlayableTile but asks the radio manager what is playing; the artist tile
 * has no playback and only changes colours on hover.
 */
#include "app/pages/tiles/RoundTiles.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/text/Label.h"
#include "app/kit/theme/Painting.h"
#include "app/playback/ZVRadioManager.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr QRect kStationCover{0, 0, 140, 140};
constexpr QRect kStationTitle{0, 146, 140, 18};
constexpr QRect kPortrait{0, 0, 115, 115};
constexpr QRect kArtistName{0, 122, 115, 17};

} // namespace

// The last frame is the hover area. It is the cover alone, so pointing at the title does not bring
// up the button.
ZVRadioCell::ZVRadioCell(QWidget* parent)
    : PlayableTile({kSize, kStationCover, kStationCover.width() / 2.0, kStationTitle, kStationCover}, ZVRadioBeginPlay,
                   ZVRadioEndPlay, parent)
{
    txtTitle().setAlignment(Qt::AlignHCenter);
}

void ZVRadioCell::bind(const OnlineItemInfo& item)
{
    // Goes first because it clears the caption. An item that is not a station then stays without
    // one.
    PlayableTile::bind(item);
    if (const auto* station = dynamic_cast<const OnlineRadioItemInfoEx*>(&item))
        setCaption(listenCountInWan(station->listenCnt), CaptionStyle::CentredCount);
}

PlayableTile::PlayState ZVRadioCell::playState() const
{
    const auto& manager = ZVRadioManager::sharedZVRadioManager();
    const auto* station = dynamic_cast<const OnlineRadioItemInfoEx*>(object().get());
    // Stations are compared by id, so a different object for the same station still counts as the
    // current one.
    if (!station || !manager.nowPlayingRadio() || manager.nowPlayingRadio()->radioId != station->radioId)
        return PlayState::NotCurrent;
    return manager.isPlaying() ? PlayState::Playing : PlayState::Paused;
}

// Here the hover area is the whole tile, so the name lights up the ring too.
ZVCollectCircleCell::ZVCollectCircleCell(QWidget* parent)
    : TileCell({kSize, kPortrait, kPortrait.width() / 2.0, kArtistName, QRect({}, kSize)}, parent)
{
    txtTitle().setFontSystemSize(theme::kFontBody);
    txtTitle().setTextColor(theme::kText);
    txtTitle().setAlignment(Qt::AlignHCenter);
}

void ZVCollectCircleCell::hoverChanged()
{
    txtTitle().setTextColor(isEntered() ? theme::kAccentDeep : theme::kText);
}

void ZVCollectCircleCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCover(painter);
    // Drawn after the cover so that the ring lies on top of its edge.
    paintPill(painter, kPortrait, {}, isEntered() ? theme::kAccentDeep : theme::kHairline);
}
