/*
 * Binds a standard tile: the base class takes the item first, then the item's type decides what
 * goes on the cover. For the daily recommendation that is a child widget, which exists just as
 * long as such an item is bound. Hovering and painting pass their state on to it.
 */
#include "app/pages/tiles/ZVCollectionViewCell.h"

#include "app/kit/text/Label.h"
#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/PromotionItems.h"

namespace {

constexpr QRect kCover{0, 0, 140, 140};
// Leaves 6 under the cover; two lines of 18 then end at 146 + 36 = 182, the tile's full height.
constexpr QRect kTitle{0, 146, 140, 36};
constexpr int kTitleLines = 2;

} // namespace

ZVCollectionViewCell::ZVCollectionViewCell(QWidget* parent)
    : PlayableTile({kSize, kCover, zv::theme::kRadius, kTitle, kCover}, parent)
{
    txtTitle().setMaximumLines(kTitleLines);
    txtTitle().setLineHeight(kTitle.height() / kTitleLines);
    txtTitle().setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ZVCollectionViewCell::bind(const OnlineItemInfo& item)
{
    PlayableTile::bind(item);
    // Drops the former item's badge before the type is looked at. Binding a recommendation again
    // thus builds a new badge, which reads the date afresh.
    recommandDayView_.reset();
    if (const auto* chart = dynamic_cast<const OnlineBillboardItemInfo*>(&item))
        setCaption(chart->publish, CaptionStyle::Date);
    else if (const auto* list = dynamic_cast<const OnlineSonglistItemInfo*>(&item))
        setListenCount(list->listenCnt);
    else if (const auto* album = dynamic_cast<const OnlineAlbumItemInfo*>(&item))
        setListenCount(album->listenCnt);
    else if (dynamic_cast<const OnlineRecAdItemInfo*>(&item))
        addRecommandDayView();
}

void ZVCollectionViewCell::hoverChanged()
{
    PlayableTile::hoverChanged();
    if (recommandDayView_)
        recommandDayView_->setFaded(isEntered());
}

void ZVCollectionViewCell::paintEvent(QPaintEvent* event)
{
    PlayableTile::paintEvent(event);
    // The badge is painted after the cover, in the same pass, so it learns here what lies under it.
    if (recommandDayView_)
        recommandDayView_->setOverPlaceholder(!isCoverLoaded());
}

void ZVCollectionViewCell::addRecommandDayView()
{
    recommandDayView_ = std::make_unique<ZVRecDayMusicView>(this);
    recommandDayView_->setGeometry(kCover);
    // The pointer may be on the tile already, and then no hover change would come to tell the new
    // badge.
    recommandDayView_->setFaded(isEntered());
    recommandDayView_->lower(); // under the play button
    // A child that is added to a visible parent stays hidden until it is shown.
    recommandDayView_->show();
}
