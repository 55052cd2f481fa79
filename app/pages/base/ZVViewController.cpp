/*
 * Ties the loading of a page to its visibility. The first show, a click on retry and a returning
 * network all go through sendNetworkRequest, which calls the subclass's load. The answer comes
 * back through setViewState, which updates the state and the overlay together. Clicks in the grid
 * take the other way out, through showDetail, to the radio player or to the main window.
 */
#include "app/pages/base/ZVViewController.h"

#include "app/kit/Theme.h"
#include "app/kit/overlays/Notice.h"
#include "app/pages/base/StateOverlay.h"
#include "app/pages/tiles/TileGrid.h"
#include "app/playback/ZVRadioManager.h"
#include "catalogue/items/RadioItems.h"
#include "comm/CoreNotificationNames.h"
#include "platform/Dispatch.h"
#include "platform/Notifications.h"
#include "platform/UsageEvents.h"

#include <QShowEvent>
#include <QVBoxLayout>

ZVViewController::ZVViewController(QString displayType, QWidget* parent)
    : QWidget(parent), displayType_(std::move(displayType)), errorMessageView_(new zv::StateOverlay(this))
{
    zv::theme::setBackground(*this, zv::theme::kPage);
    connect(errorMessageView_, &zv::StateOverlay::retryClicked, this, [this] { sendNetworkRequest(true); });
    zv::notifications::observe(kNetWorkDidReconneted, this, [this] {
        // A hidden page needs no load now: its state is still NetworkError, so showEvent will try
        // again.
        if (isShowInWindow_)
            sendNetworkRequest(false);
    });
}

void ZVViewController::setViewState(ViewState state)
{
    zv::runOnMain(this, [this, state] {
        viewState_ = state;
        errorMessageView_->showState(state);
    });
}

void ZVViewController::sendNetworkRequest(bool force)
{
    if (force || isNetworkError()) {
        // Says that a load was started, not that it succeeded; a failed one is repeated because of
        // the NetworkError state.
        hasLoaded_ = true;
        load();
    }
}

void ZVViewController::offerReloadWhenEmpty()
{
    emptyNotice().setActionTitle("重新加载");
    connect(&emptyNotice(), &zv::Notice::actionClicked, this, [this] { reloadEmpty(); });
}

void ZVViewController::reloadUIData()
{
    if (collectionView_)
        collectionView_->reloadData();
}

void ZVViewController::showDetail(const DetailTarget& target)
{
    const auto* item = std::get_if<OnlineItemPtr>(&target);
    // The station is null for any target that is not a radio item. The second branch then drops an
    // item pointer that is null, and passes on other items, sections and the personal page.
    if (const auto station = item ? std::dynamic_pointer_cast<OnlineRadioItemInfoEx>(*item) : nullptr)
        ZVRadioManager::sharedZVRadioManager().playRadioItem(station);
    else if (!item || *item)
        Q_EMIT detailRequested(target);
}

zv::TileGrid& ZVViewController::createTileGrid()
{
    if (!layout()) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(0);
    }
    collectionView_ = new zv::TileGrid(this);
    layout()->addWidget(collectionView_);
    connect(collectionView_, &zv::TileGrid::showDetail, this, [this](const OnlineItemPtr& item) { showDetail(item); });
    connect(collectionView_, &zv::TileGrid::showMoreDataWithSelction, this,
            &ZVViewController::showMoreDataWithSelction);
    return *collectionView_;
}

void ZVViewController::setOverlayTop(int top)
{
    overlayTop_ = top;
    placeOverlay();
}

zv::Notice& ZVViewController::emptyNotice() const
{
    return errorMessageView_->emptyNotice();
}

void ZVViewController::setLoadingText(const QString& text)
{
    errorMessageView_->setLoadingText(text);
}

void ZVViewController::showEvent(QShowEvent* event)
{
    if (event->spontaneous())
        return;
    // Set before viewWillAppear runs, because MySongsPage calls invalidate from there, and that
    // loads only if the page counts as shown.
    isShowInWindow_ = true;
    if (!displayType_.isEmpty())
        zv::usage::track("Display Event", displayType_);
    errorMessageView_->raise();
    sendNetworkRequest(!hasLoaded_);
    viewWillAppear();
}

void ZVViewController::hideEvent(QHideEvent* event)
{
    // The exchange lets viewWillDisappear run at most once for each appearance, and not at all for
    // a page that was never shown.
    if (!event->spontaneous() && std::exchange(isShowInWindow_, false))
        viewWillDisappear();
}

void ZVViewController::resizeEvent(QResizeEvent*)
{
    placeOverlay();
}

void ZVViewController::placeOverlay()
{
    // On a page 600 high with an overlayTop_ of 48, the overlay starts at 48 and is 552 high.
    errorMessageView_->setGeometry(rect().adjusted(0, overlayTop_, 0, 0));
}
