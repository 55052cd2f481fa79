/*
 * Tests the pages behind a section's "more" link and behind a collection: which request a section
 * leads to, how its items are cut into rows, and what happens when the page is hidden or destroyed
 * while loading. The helpers build the section or list item that a page is constructed from.
 * Layout tests put a reply in the cache under the key the page will use, which fixes the numbers
 * they check, while the request tests read the query in the service's log.
 */
#include "app/pages/collection/ZVMusicCollectionViewController.h"
#include "app/pages/more/ZVMoreDataViewController.h"
#include "catalogue/items/CollectionItems.h"
#include "comm/CoreNotificationNames.h"
#include "platform/Notifications.h"
#include "tests/app/pages/CataloguePageTest.h"

namespace {

using SectionPagesTest = CataloguePageTest;

SectionItemInfo more(const QString& label, const QString& type, qint64 id, const QString& digest)
{
    SectionItemInfo section;
    section.label = label;
    section.moretype = type;
    section.moreID = id;
    section.moreDigest = digest;
    return section;
}

// Type and id stay unset, so only the label can tell the page what to ask for. The two numbers
// decide the paging.
SectionItemInfo moreLists(qint64 count, qint64 total)
{
    SectionItemInfo section = more("更多歌单", {}, 0, {});
    section.count = count;
    section.total = total;
    return section;
}

OnlineItemPtr node(qint64 id)
{
    auto list = std::make_shared<OnlineListItemInfo>();
    list->setPersistentId(id);
    list->digest = "5";
    return list;
}

TEST_F(SectionPagesTest, TheKindOfSectionDecidesTheRequest)
{
    // The paging must end the query. For song lists it asks for the rest: 20 of 86 shown gives
    // start=20 and count=66, while a total of 5 below the 20 shown gives a count of 0, not -15. An
    // empty paging matches any ending.
    const struct {
        SectionItemInfo section;
        const char* request;
        const char* paging;
    } cases[] = {
        {more("个性化推荐", "qz", test::landmark::kSpecialZone, "5"), "type=get_qz_data&id=901", "start=0&count=0"},
        {moreLists(20, 86), "type=hot_taglist&digest=10000", "start=20&count=66"},
        {moreLists(20, 5), "type=hot_taglist&digest=10000", "start=20&count=0"},
        {more("个性化推荐", {}, 0, {}), "type=rcm_keyword_playlist", ""},
        {more("个性化推荐", {}, 0, {}), "type=rcm_keyword_playlist", ""}, // never from the cache
        {more("国风", "more_songlist", 107, "5"), "type=get_more_songlist&id=107", "start=0&count=50"},
        {more("更多歌单", {}, 107, "5"), "type=sub_list&showtype=1&id=107", "start=0&count=0"},
    };
    for (const auto& [section, request, paging] : cases) {
        SCOPED_TRACE(request);
        // The log is emptied for each case, so the repeated keyword case must send a request of
        // its own to pass.
        service.clearRequests();
        ZVMoreDataViewController morePage(section);
        show(morePage);
        ASSERT_TRUE(reaches(ViewState::Content));
        ASSERT_EQ(service.requests(request).size(), 1);
        EXPECT_THAT(service.requests(request).first().query.toStdString(), testing::EndsWith(paging));
    }
}

TEST_F(SectionPagesTest, AZoneShowsFullRowsOnly)
{
    // Of 7 items one row of five stays, and of 3 items one row of two. The single item in the
    // middle fills no row, so its section disappears.
    cacheSections({.type = CatalogueKind::Zone, .digest = "5", .persistentId = 1},
                  section("songlist", 7) + section("songlist", 1) + section("songlist", 3));
    ZVMoreDataViewController zone(more({}, "qz", 1, "5"));
    show(zone);
    ASSERT_TRUE(reaches(ViewState::Content));

    const auto& sections = grid().sections();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].items.size(), 5);
    EXPECT_EQ(sections[0].style, TileStyle::Standard);
    EXPECT_EQ(sections[1].items.size(), 2);
    EXPECT_EQ(sections[1].style, TileStyle::Large);
}

TEST_F(SectionPagesTest, ACollectionShowsItsFirstSectionAndRecoversWhileHidden)
{
    // This fault is never lifted, so the content further down can only come from the cache.
    service.addFault({.match = "sub_list"});
    ZVMusicCollectionViewController collection(node(1));
    show(collection);
    ASSERT_TRUE(reaches(ViewState::NetworkError));

    collection.hide();
    cacheSections({.type = CatalogueKind::SubList, .digest = "5", .persistentId = 1},
                  section("songlist", 7) + section("songlist", 2));
    // The page has to act on this while hidden, as the wait for content comes before it is shown
    // again.
    zv::notifications::post(kNetWorkDidReconneted);
    ASSERT_TRUE(reaches(ViewState::Content));
    show(collection);
    // The second section has 2 items, so 7 means that neither it nor a sum of both is on show.
    EXPECT_EQ(tiles().size(), 7);
}

TEST_F(SectionPagesTest, APageMayDieWithItsRequestRunning)
{
    service.addFault({.match = "id=107", .kind = Kind::Hold});
    {
        // The block ends with the request still held, which destroys the page before its reply.
        ZVMusicCollectionViewController collection(node(107));
        show(collection);
        ASSERT_TRUE(asks("id=107"));
    }
    // Waiting for the cache file proves that the reply came in, and settling then runs whatever
    // was still to be delivered to the dead page.
    release({.type = CatalogueKind::SubList, .digest = "5", .persistentId = 107});
}

} // namespace
