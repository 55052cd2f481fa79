/*
 * Shows what one catalogue node holds as a grid. load asks the data source for the node's list,
 * and readSections turns the reply into a state; if there are sections, the grid is filled before
 * that state is set. The node is fixed at construction, and the title, the request and the
 * accessible name are all taken from it.
 */
#include "app/pages/collection/ZVMusicCollectionViewController.h"

#include "app/kit/Theme.h"
#include "app/pages/base/PageReply.h"
#include "app/pages/tiles/TileGrid.h"
#include "catalogue/source/OnlineDataSource.h"
#include "comm/CoreNotificationNames.h"
#include "platform/Notifications.h"

using namespace zv;

namespace {
constexpr int kTitleHeight = 38;
}

ZVMusicCollectionViewController::ZVMusicCollectionViewController(OnlineItemPtr node)
    : zvObject_(std::move(node)), grid_(createTileGrid())
{
    setObjectName("collectionPage");
    setAccessibleName(zvObject_->title());
    offerReloadWhenEmpty();
    // Unlike other pages, this one tries again even while it only waits in the history.
    notifications::observe(kNetWorkDidReconneted, this, [this] { sendNetworkRequest(false); });
}

void ZVMusicCollectionViewController::load()
{
    setViewState(ViewState::Loading);
    const auto finish = [this](const OnCompleteParam& answer) {
        setViewState(readSections(answer, [this](const SectionItemList& sections) {
            // Only the first section is shown. Calling first() is valid because readSections never
            // passes on an empty list.
            grid_.setSections({{.items = sections.first().items,
                                .header = {kTitleHeight, Heading{zvObject_->title()}},
                                .footer = {theme::kPageMargin}}});
            return true;
        }));
    };
    // The path joins digest and title, so "12" and "Jazz" give "12->Jazz". The wrapper from loads_
    // keeps an earlier request from overriding a later one.
    OnlineDataSource::instance().loadMusicLibWithPara({.type = CatalogueKind::SubList,
                                                       .persistentId = zvObject_->persistentId(),
                                                       .digest = zvObject_->digest,
                                                       .libPath = zvObject_->digest + "->" + zvObject_->title()},
                                                      {this, loads_.only(finish)});
}
