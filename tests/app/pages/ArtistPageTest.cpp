/*
 * Tests an artist's page with its tabs for songs, albums and description, and the filter that
 * narrows the songs. The fixture gives the artist an id, and a test may still change the artist or
 * plant faults before open() builds the page and waits for its content. After that the tests click
 * tabs and page buttons and compare the lists on show with the parameters of the last request. The
 * last test calls the filter function directly, without a page.
 */
#include "app/kit/text/Label.h"
#include "app/pages/artists/SongFilter.h"
#include "app/pages/artists/ZVArtistDetailViewController.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "tests/app/pages/CataloguePageTest.h"

namespace {

using test::click;
using test::control;

class ArtistPageTest : public CataloguePageTest {
protected:
    ArtistPageTest() { artist->setPersistentId(test::landmark::kProlificArtist); }

    void open()
    {
        show(artistPage.emplace(artist));
        ASSERT_TRUE(reaches(ViewState::Content));
    }

    static OnlineMediaItemList songs() { return control<ZVSonglistTableView>("songListView").getDisplayItems(); }
    static QString text(const QString& label) { return control<zv::Label>(label).text(); }

    const std::shared_ptr<OnlineArtistItemInfo> artist = std::make_shared<OnlineArtistItemInfo>();
    // Built only in open(), so that a test can prepare the artist and the service first. As a
    // member of the derived class it is destroyed before the service in the base.
    std::optional<ZVArtistDetailViewController> artistPage;
};

TEST_F(ArtistPageTest, EachTabKeepsItsOwnPage)
{
    open();
    EXPECT_GT(text("artistMusicCount").toInt(), 200);
    EXPECT_EQ(songs().size(), 100);
    EXPECT_EQ(pager().numberPages(), 3);
    turnTo(3);
    ASSERT_TRUE(reaches(ViewState::Content));
    // Pages hold 100 songs, so page 3 starts at (3 - 1) * 100 = 200.
    EXPECT_EQ(lastQuery("music_list")["start"], "200");

    click("tab:专辑");
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(tiles().size(), 50);
    turnTo(2);
    // Checked without a wait: the albums of page 1 must go as soon as the page is turned, not when
    // the reply comes.
    EXPECT_TRUE(tiles().isEmpty());
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(lastQuery("album_list")["start"], "50");

    click("tab:简介");
    EXPECT_GT(text("artistDescription").size(), 10);
    click("tab:单曲");
    // Again no wait, because returning to the songs must show page 3 at once and not load it anew.
    EXPECT_EQ(page->viewState(), ViewState::Content);
    EXPECT_EQ(pager().currentPage(), 3);
}

TEST_F(ArtistPageTest, AReplyForATabThatWasLeftIsKept)
{
    open();
    service.addFault({.match = "album_list", .kind = Kind::Hold});
    click("tab:专辑");
    ASSERT_TRUE(asks("album_list"));
    click("tab:简介");
    // The key has to equal the one the page asks with, including the count of 50, or the wait for
    // its cache file runs out.
    release({.type = CatalogueKind::ArtistAlbums, .persistentId = artist->persistentId(), .count = 50});
    EXPECT_TRUE(test::shown("artistDescription"));

    click("tab:专辑");
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(tiles().size(), 50);
    // The single request is the one that was held, so the second visit used its reply.
    EXPECT_EQ(service.requests("album_list").size(), 1);
}

TEST_F(ArtistPageTest, FailedDetailsStillOpenThePage)
{
    // With the details failing, this count is all the page has to go by: 101 songs at 100 a page
    // make 2 pages.
    artist->musicCnt = 101;
    service.addFault({.match = "get_artist_info"});
    open();
    EXPECT_EQ(text("artistMusicCount"), "101");
    EXPECT_EQ(pager().numberPages(), 2);
    click("tab:简介");
    EXPECT_EQ(text("artistDescription"), "暂无信息");
}

TEST_F(ArtistPageTest, TheFilterNarrowsThePageOnShowAndTheNext)
{
    open();
    const QString title = songs().at(40)->title();
    click("songFilter");
    test::type(title);
    EXPECT_LT(songs().size(), 100);
    EXPECT_TRUE(songs().first()->title().contains(title));

    // This is added to the title already typed, as the notice below shows, and no song matches the
    // sum of both. The filter has to outlast the turn to page 2.
    test::type("?!");
    turnTo(2);
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_TRUE(songs().isEmpty());
    EXPECT_EQ(control<zv::Notice>("messageView").text(), "未能找到与“" + title + "?!”相关的任何音乐。");
    EXPECT_FALSE(control("btnPlayAll").isEnabled());

    click("clearButton");
    EXPECT_EQ(songs().size(), 100);
    EXPECT_TRUE(control("btnDownloadAll").isEnabled());
}

TEST(SongFilterTest, TitlesComeBeforeArtistsBeforeAlbumsWhateverTheirCaseAndAccents)
{
    OnlineMediaItemList songs;
    for (const QStringList& names :
         {QStringList{"1", "", "CAFE"}, {"2", "", ""}, {"3", "Cafè", "cafe"}, {"le café", "cafe", ""}}) {
        const auto song = songs.emplace_back(std::make_shared<OnlineMediaItemInfo>());
        song->setTitle(names[0]);
        song->setArtist(names[1]);
        song->itemInfo->album = names[2];
    }
    // The fourth song matches by title, the third by artist and the first by album. The third also
    // matches by album but is listed once, under its better match, and the second has nothing to
    // match.
    EXPECT_EQ(zv::songsMatching(songs, "cAfé"), OnlineMediaItemList({songs[3], songs[2], songs[0]}));
    // An empty filter lets everything through in the old order.
    EXPECT_EQ(zv::songsMatching(songs, {}), songs);
}

} // namespace
