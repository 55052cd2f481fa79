/*
 * Gathers the page's contents from four requests and puts them on the grid together.
 * sendAllNetworkRequest empties the sections and sends the batch; each answer stores its part and
 * then reports to observeSemaphoreChange, where the fourth report shows or clears everything.
 * After that, loadMoreItems extends the song list on show, with a footer state for each order.
 * These later loads share batch_ with the four requests, so a new batch cancels them too.
 */
#include "app/pages/recommend/ZVRecommendViewController.h"

#include "app/foundation/InterfaceFlags.h"
#include "app/foundation/NotificationNames.h"
#include "app/kit/images/ZVCoverFlowView.h"
#include "app/pages/base/PageReply.h"
#include "app/pages/tiles/TileGrid.h"
#include "app/pages/tiles/ZVCollectionHeaderCell.h"
#include "catalogue/parser/OnlineDataParser.h"
#include "catalogue/source/OnlineDataSource.h"
#include "comm/netrequest/ZVNetRequestHelper.h"
#include "comm/request/ReplyLimits.h"
#include "platform/Notifications.h"
#include "platform/ServiceSettings.h"
#include "user/CUserInfoManager.h"
#include "user/UserNotifications.h"

namespace {

// Indexed by Section, so the order must follow that enum. Some names are also compared with the
// labels in replies, so changing one here can leave its section empty.
constexpr std::array kSectionNames{"轮播", "个性化推荐", "热门电台", "主播电台", "更多歌单"};
constexpr char kNewMusicLabel[] = "最新音乐";

// Must equal the number of requests sendAllNetworkRequest sends: a larger value would leave the
// page loading, and a smaller one would show it before the last answer.
constexpr int kBatchSize = 4;
constexpr int kMostPersonal = 8;
constexpr int kMostStations = 5;
/// The carousel's page dots, 18 px apart, stay on its middle banner, 520 px wide, for up to 29 banners.
constexpr int kMostBanners = 29;
constexpr int kSongListsPerLoad = 20;
constexpr int kNewRecommendCount = 50;

constexpr int kSectionGap = 24;
constexpr int kLoadMoreHeight = 82;

MusicLibLoadPara songListLoad(bool hottest, const QString& libPath, qsizetype start)
{
    // `start` is the number of lists already held, so with 20 on the page the next load covers
    // rows 20 to 39.
    return {.type = CatalogueKind::TagList,
            .digest = "10000",
            .libPath = libPath,
            .start = static_cast<int>(start),
            .count = kSongListsPerLoad,
            .reqDict = {{"format", hottest ? "hot" : "new"}}};
}

/// Unlike other pages, this one trusts no cached reply after a failed transfer either.
ViewState readSectionsOrForget(const OnCompleteParam& answer, const std::function<void(SectionItemList)>& take)
{
    if (answer.error)
        zv::discardCachedReply(answer);
    return zv::readSections(answer, [&](SectionItemList sections) {
        take(std::move(sections));
        return true;
    });
}

} // namespace

ZVRecommendViewController::ZVRecommendViewController()
    : grid_(createTileGrid()), coverFlowView_(new ZVCoverFlowView(grid_.documentView()))
{
    setObjectName("recommendPage");
    // Gives the sections their names and creates the two song lists that itemsOf indexes, so it
    // has to precede any request.
    clearSections();
    setViewState(ViewState::Loading);
    offerReloadWhenEmpty();

    connect(&grid_, &zv::TileGrid::selectIsHotSongList, this, &ZVRecommendViewController::selectIsHotSongList);
    connect(&grid_, &zv::TileGrid::loadMoreItems, this, &ZVRecommendViewController::loadMoreItems);
    // value() yields a default item for an index outside the list, where operator[] would be
    // invalid.
    connect(coverFlowView_, &ZVCoverFlowView::showDetail, this,
            [this](int index) { showDetail(sectionItems_[kBanners].items.value(index)); });

    // Later, so that whoever ends the automatic login on this same notification has done so.
    zv::notifications::observe(zvNotificationLoginStateChanged, this,
                               [this] { zv::postToMain(this, [this] { sendAllNetworkRequest(true); }); });
    // A hidden page ignores this; viewWillAppear makes the same forced request later.
    zv::notifications::observe(ZVRecommandReloadUINotification, this, [this] {
        if (isShowInWindow())
            sendAllNetworkRequest(true);
    });
}

void ZVRecommendViewController::sendAllNetworkRequest(bool force)
{
    const qint64 userId = CUserInfoManager::Instance().GetUserId();
    // A page that is still loading counts as up to date, so a second forced call for the same user
    // doesn't restart the batch. myUserId_ has no value at first, which differs from any user id.
    const bool isUpToDate = userId == myUserId_ && viewState() != ViewState::Empty;
    // The `||` belongs to the forced case alone; an unforced call looks at nothing but the network
    // error.
    if (force ? gIsAutoLoggingIn || isUpToDate : !isNetworkError())
        return;

    myUserId_ = userId;
    // Cancelling comes before the counter is reset, so that late answers of the old batch can't
    // count towards the new four.
    batch_.cancel();
    semaphoreNum_ = 0;
    requestViewState_ = ViewState::Content;
    clearSections();
    setViewState(ViewState::Loading);

    sendNetworkRequestBanner();
    sendNetworkRequestNewRecommend();
    sendNetworkRequestTagList();
    sendNetworkRequestPersonalSections();
}

void ZVRecommendViewController::sendNetworkRequestBanner()
{
    const auto take = [this](const JsonDictionaryReply& reply) {
        // Each way out of this function reports exactly once; a path without a report would keep
        // the count below four and the page loading.
        if (!reply.success)
            return observeSemaphoreChange(ViewState::NetworkError);
        const QJsonObject root = reply.json.value_or(QJsonObject());
        const QJsonObject banners = root["data"]["focusPicture"].toObject();
        // A reply without banners makes the batch Empty, even if the other three requests bring
        // contents.
        if (banners["list"].toArray().isEmpty())
            return observeSemaphoreChange(ViewState::Empty);
        takeSection(kBanners, OnlineDataParser::parseDataFromJSON(banners), kMostBanners);
        observeSemaphoreChange(ViewState::Content);
    };
    ZVNetRequestHelper::shareRequestHelper().startRequestWithUrlJsonDictionary(
        zv::serviceAddress("web") + "pc/index/focusPictures", {.largestReply = zv::limits::kBannerList},
        {this, batch_.also(take)});
}

void ZVRecommendViewController::sendNetworkRequestNewRecommend()
{
    const MusicLibLoadPara para{.type = CatalogueKind::RecommendNew, .libPath = "新推荐", .count = kNewRecommendCount};
    loadForBatch(para, [this](const SectionItemList& sections, const QString&) {
        OnlineItemList& personal = sectionItems_[kPersonal].items;
        for (const SectionItemInfo& section : sections) {
            // The place makes the order of arrival irrelevant when there is a daily
            // recommendation. If the personal section came first, this goes in at 1, just behind
            // the daily item; if not, it goes in at 0, and the daily item is later put before it.
            // Both ways end as daily, new music, then the rest.
            if (section.label == kNewMusicLabel && !section.items.isEmpty())
                personal.insert(personal.isEmpty() ? 0 : 1, section.items.first());
            else if (section.label == kSectionNames[kAnchorRadio])
                takeSection(kAnchorRadio, section, kMostStations);
        }
    });
}

void ZVRecommendViewController::sendNetworkRequestTagList()
{
    // The list is fixed when the request is sent, so switching the order before the answer arrives
    // can't put hottest lists among the newest.
    loadForBatch(songListLoad(isSelectHot_, kSectionNames[kSongLists], 0),
                 [this, list = shownList()](const SectionItemList& sections, const QString&) {
                     takeSongLists(list, sections.first());
                 });
}

void ZVRecommendViewController::sendNetworkRequestPersonalSections()
{
    const MusicLibLoadPara para{
        .type = CatalogueKind::RecommendSections, .digest = "0", .libPath = kSectionNames[kPersonal], .forced = true};
    loadForBatch(para, [this](const SectionItemList& sections, const QString& path) {
        for (const SectionItemInfo& section : sections) {
            if (section.label == kSectionNames[kHotRadio]) {
                takeSection(kHotRadio, section, kMostStations);
            } else if (section.label == kSectionNames[kPersonal]) {
                // Appends behind a new-music item that may already be there, which is why the
                // daily item is prepended afterwards.
                takeSection(kPersonal, section, kMostPersonal);
                // The page parser leaves the daily recommendation out.
                const auto daily =
                    OnlineDataParser::parseVaredMusicPath(path, section.label, OnlineItemType::RecommendMusic);
                if (!daily.isEmpty())
                    sectionItems_[kPersonal].items.prepend(daily.first());
            }
        }
    });
}

void ZVRecommendViewController::loadForBatch(const MusicLibLoadPara& para,
                                             std::function<void(SectionItemList, const QString&)> take)
{
    const auto count = [this, take = std::move(take)](const OnCompleteParam& answer) {
        // `take` runs while the argument is worked out, so the fourth answer's items are stored
        // before the count triggers showSections.
        observeSemaphoreChange(
            readSectionsOrForget(answer, [&](SectionItemList all) { take(std::move(all), answer.completePath); }));
    };
    OnlineDataSource::instance().loadMusicLibWithPara(para, {this, batch_.also(count)});
}

void ZVRecommendViewController::observeSemaphoreChange(ViewState outcome)
{
    // Keeps the first outcome that isn't Content: after Content, NetworkError, Empty and Content
    // the batch ends as NetworkError.
    if (requestViewState_ == ViewState::Content)
        requestViewState_ = outcome;
    if (++semaphoreNum_ != kBatchSize)
        return;

    if (requestViewState_ == ViewState::Content) {
        QStringList pictures;
        // The pictures keep the order of the banner items, because the index in showDetail is used
        // to look up the item.
        for (const OnlineItemPtr& banner : std::as_const(sectionItems_[kBanners].items))
            pictures.append(banner->imageUrl);
        coverFlowView_->setItems(pictures);
        showSections();
        grid_.scrollToOrigin();
    } else {
        // Drops the parts that did arrive, so no half-filled page is left behind.
        clearSections();
    }
    setViewState(requestViewState_);
}

/// `most` is -1 for all of the record's items.
void ZVRecommendViewController::takeSection(Section index, SectionItemInfo record, qsizetype most)
{
    // The items are taken out before the record is moved into sectionItem, which therefore keeps
    // the section's description without a second copy of its items. They are appended, not
    // assigned, because the personal section is filled by two requests.
    sectionItems_[index].items += std::exchange(record.items, {}).mid(0, most);
    sectionItems_[index].sectionItem = std::move(record);
}

void ZVRecommendViewController::takeSongLists(SubList list, const SectionItemInfo& page)
{
    // A load asks for one more row of the grid; a reply that brings more must not make the page hold them all.
    itemsOf(list) += page.items.mid(0, kSongListsPerLoad);
    // Judged by the reply's own figures: start 40 and count 20 with a total of 60 mean all is
    // loaded, while a total of 90 leaves the footer ready for another load.
    moreDataStates_[list] = page.start + page.count == page.total ? FooterState::AllLoaded : FooterState::Ready;
}

OnlineItemList& ZVRecommendViewController::itemsOf(SubList list)
{
    return sectionItems_[kSongLists].sectionInfoItems[list].items;
}

void ZVRecommendViewController::selectIsHotSongList(bool hot)
{
    if (std::exchange(isSelectHot_, hot) == hot)
        return;
    // An order that has no lists yet loads its first ones. The new choice must already be stored,
    // since loadMoreItems reads it through shownList, and showSections comes last so that the
    // footer shows the load.
    if (itemsOf(shownList()).isEmpty())
        loadMoreItems();
    showSections();
}

void ZVRecommendViewController::loadMoreItems()
{
    const SubList list = shownList();
    // Marks the list as loading and detects a load under way in one step. A second load would
    // start from the same item count and bring the same lists again.
    if (std::exchange(moreDataStates_[list], FooterState::Loading) == FooterState::Loading)
        return;
    OnlineDataSource::instance().loadMusicLibWithPara(
        songListLoad(isSelectHot_, "推荐歌单", itemsOf(list).size()),
        {this, batch_.also([this, list](const OnCompleteParam& answer) { loadCallbackMoreTagList(list, answer); })});
}

void ZVRecommendViewController::loadCallbackMoreTagList(SubList list, const OnCompleteParam& answer)
{
    // Works on the list the load was sent for, which may no longer be the one on show. On success
    // takeSongLists sets the footer state.
    const ViewState outcome =
        readSectionsOrForget(answer, [&](const SectionItemList& sections) { takeSongLists(list, sections.first()); });
    // A failure touches the footer state alone, so the lists already loaded stay on the page.
    if (outcome != ViewState::Content)
        moreDataStates_[list] = outcome == ViewState::NetworkError ? FooterState::NetworkError : FooterState::Failed;
    showSections();
}

void ZVRecommendViewController::clearSections()
{
    std::ranges::transform(kSectionNames, sectionItems_.begin(), ZVSectionItemInfo::sectionItemInfoWithName);
    sectionItems_[kSongLists].sectionInfoItems = {ZVSectionItemInfo::sectionItemInfoWithName("最热"),
                                                  ZVSectionItemInfo::sectionItemInfoWithName("最新")};
    // Also releases a Loading state left by a cancelled load, which would otherwise make
    // loadMoreItems return at once from then on.
    moreDataStates_.fill(FooterState::Ready);
    coverFlowView_->clearUIItemsDisplay();
    grid_.setSections({});
}

void ZVRecommendViewController::showSections()
{
    constexpr int kHeadingHeight = ZVCollectionHeaderCell::kHeight;
    // The carousel is the header of a section without items, so it scrolls with the rest of the
    // grid.
    std::vector<zv::TileSection> sections{
        {.header = {coverFlowView_->sizeHint().height(), coverFlowView_}, .footer = {kSectionGap}}};

    for (const Section index : {kPersonal, kHotRadio, kAnchorRadio}) {
        const ZVSectionItemInfo& section = sectionItems_[index];
        // An empty section is left out together with its heading and gap.
        if (section.itemCount() > 0) {
            sections.push_back({.items = section.items,
                                .header = {kHeadingHeight, zv::Heading{section.name, section.sectionItem}},
                                .footer = {kSectionGap}});
        }
    }

    const OnlineItemList& lists = itemsOf(shownList());
    const FooterState state = moreDataStates_[shownList()];
    // Added even when there are no lists, because its heading holds the hottest/newest switch and
    // its footer shows how the load stands.
    sections.push_back(
        {.items = lists,
         .header = {kHeadingHeight, zv::Heading{.title = sectionItems_[kSongLists].name, .isSelectHot = isSelectHot_}},
         .footer = {state == FooterState::AllLoaded ? kSectionGap : kLoadMoreHeight, state}});
    // Room for the lists to come, without which the page would jump from under the switch that was just clicked.
    if (lists.isEmpty())
        sections.push_back({.footer = {height() - kHeadingHeight - kLoadMoreHeight}});
    grid_.setSections(std::move(sections));
}
