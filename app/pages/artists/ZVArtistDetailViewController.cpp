/*
 * Loads an artist's details, merges them into the shared artist object, and only then builds the
 * three tabs from it. Selecting a tab leads to loadTab, which requests one page of songs or
 * albums, and showContent puts the items into the matching tab and brings it to the front. The tab
 * index ties all this together: it is the key, the position in the stack and the position in the
 * strip.
 */
#include "app/pages/artists/ZVArtistDetailViewController.h"

#include "app/pages/artists/ZVArtDetailCollectionViewController.h"
#include "app/pages/artists/ZVArtDetailListViewController.h"
#include "app/pages/artists/ZVArtistInfoController.h"
#include "app/pages/base/PageReply.h"
#include "catalogue/source/OnlineDataSource.h"
#include "comm/json/DictionaryGetters.h"
#include "comm/json/ZVCJSON.h"

#include <QStackedLayout>

namespace {

using SongsTab = ZVArtDetailListViewController;
using AlbumsTab = ZVArtDetailCollectionViewController;

/// What the details leave out stays as it was.
void applyDetails(OnlineArtistItemInfo& artist, const QJsonObject& details)
{
    // The current value is passed as the fallback, so a reply with only "song_num" changes the
    // song count and nothing else.
    artist.musicCnt = zv_longLongValueForKey(details, "song_num", artist.musicCnt);
    artist.albumCnt = zv_longLongValueForKey(details, "album_num", artist.albumCnt);
    artist.mvCnt = zv_longLongValueForKey(details, "mv_num", artist.mvCnt);
    artist.country = zv_stringValueForKey(details, "country", artist.country);
    artist.desc = zv_stringValueForKey(details, "desc", artist.desc);
    artist.imageUrl = zv_stringValueForKey(details, "big_pic", artist.imageUrl);
    artist.smallImageUrl = zv_stringValueForKey(details, "pic", artist.smallImageUrl);
}

} // namespace

ZVArtistDetailViewController::ZVArtistDetailViewController(std::shared_ptr<OnlineArtistItemInfo> artist)
    : zvObject_(std::move(artist)), mianBox_(new QStackedLayout(this))
{
    setObjectName("artistPage");
    setAccessibleName(zvObject_->title());
    setRetriesEmptyTabs(false);
    offerReloadWhenEmpty();
}

void ZVArtistDetailViewController::loadTabs()
{
    OnlineDataSource::instance().getDetailedInfoPara(
        {zvObject_->persistentId(), DetailedType::Artist},
        {this, detailLoads_.only([this](const OnCompleteParam& answer) { detailedCallBack(answer); })});
}

void ZVArtistDetailViewController::detailedCallBack(const OnCompleteParam& answer)
{
    // An answer that is not a JSON object leaves the artist as the caller supplied it, and the
    // tabs are built from that.
    if (const QJsonValue details = objectFromDataByZVCJSON(answer.data); details.isObject())
        applyDetails(*zvObject_, details.toObject());
    else
        zv::discardCachedReply(answer);

    // The counts are read after the merge, so the page numbers rest on the details just received.
    countPages(ArtistTab::Songs, zvObject_->musicCnt, SongsTab::kPageSize);
    countPages(ArtistTab::Albums, zvObject_->albumCnt, AlbumsTab::kPageSize);

    auto* albums = new AlbumsTab(*zvObject_);
    connect(albums, &AlbumsTab::showDetail, this, &ZVArtistDetailViewController::showDetail);
    // The tabs must be added in the order of ArtistTab::Index, because showContent finds them by
    // position. They are also built after the merge, as the introduction copies its text in its
    // constructor.
    addTab(new SongsTab(*zvObject_));
    addTab(albums);
    addTab(new ZVArtistInfoController(*zvObject_));
    setOverlayTop(albums->headerHeight());
    // Comes last, when the stack holds every tab that could be shown.
    selectTab(ArtistTab::Songs);
}

void ZVArtistDetailViewController::addTab(ArtistTab* tab)
{
    mianBox_->addWidget(tab);
    // Each tab has a strip of its own, so a click may come from any of them.
    connect(tab, &ArtistTab::tabSelectionChange, this, &ZVArtistDetailViewController::selectTab);
    connect(tab, &ArtistTab::pageNumberChange, this, &ZVArtistDetailViewController::pageNumberChange);
}

void ZVArtistDetailViewController::loadTab(TabKey tab)
{
    // The introduction got its text when it was built, so there is nothing to request.
    if (tab == ArtistTab::Introduction)
        return setViewState(ViewState::Content, tab);
    const bool songs = tab == ArtistTab::Songs;
    // The count has to be the page size given to countPages, or a page number would stand for
    // other items. The path joins title and tab, as in "title->专辑" for albums.
    loadItems(tab, {.type = songs ? CatalogueKind::ArtistMusic : CatalogueKind::ArtistAlbums,
                    .persistentId = zvObject_->persistentId(),
                    .digest = zvObject_->digest,
                    .libPath = zvObject_->title() + "->" + ArtistTab::titles().at(tab),
                    .count = songs ? SongsTab::kPageSize : AlbumsTab::kPageSize});
}

void ZVArtistDetailViewController::showContent(const ZVSelectedObject& content)
{
    // Needs a current tab, as the key is read without a check.
    const int index = static_cast<int>(*currentTab());
    // The cast holds because addTab puts nothing but ArtistTab objects in the stack.
    auto* tab = static_cast<ArtistTab*>(mianBox_->widget(index));
    // The click marked the strip of the tab being left; this one has its own mark to set before it
    // is shown. For the introduction, setItems does nothing.
    tab->selectTabItemOfIndex(index);
    tab->setItems(content);
    mianBox_->setCurrentWidget(tab);
}
