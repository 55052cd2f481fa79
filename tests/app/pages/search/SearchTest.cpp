/*
 * Drives the search field and the search results page with key and pointer events against a test
 * service. The field tests type into a SearchField in an active window, read its suggestions
 * through `tips` and gather the searched words in `searched`. `typeHeld` and `releaseHeldTips`
 * work as a pair to make an old reply arrive after the text has changed. The page tests open a
 * keyword, switch tabs and compare the view state with the requests that the service recorded.
 */
#include "app/kit/navigation/ZVSelectionButton.h"
#include "app/kit/navigation/ZVTabView.h"
#include "app/pages/search/SearchField.h"
#include "app/pages/search/ZVSearchTipsViewController.h"
#include "app/pages/search/ZVSearchViewController.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "catalogue/source/OnlineDataSource.h"
#include "tests/app/pages/OwnedPageTest.h"

namespace {

using Kind = test::Fault::Kind;
using testing::ElementsAre;

// The members are built in order: the service is there before the field can ask it anything, and
// the field is destroyed before the window that is its parent, so the window never deletes it.
class SearchFieldTest : public testing::Test {
protected:
    SearchFieldTest()
    {
        QObject::connect(&field, &zv::SearchField::searchRequested, [this](const QString& key) { searched << key; });
        window.resize(400, 500);
        window.show();
        field.setFocus();
        // The focus set above takes effect only in an active window, and `hasFocus` is checked
        // later.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void type(const QString& text) { QTest::keyClicks(&field, text); }
    void press(Qt::Key key) { QTest::keyClick(&field, key); }

    /// Null while the suggestions are closed.
    ZVSearchTipsViewController* tips()
    {
        // Looked up anew on each call, because the list may be created or hidden between two
        // calls.
        auto* list = window.findChild<ZVSearchTipsViewController*>();
        return list && list->isVisible() ? list : nullptr;
    }

    /// Types a text whose suggestions the service keeps to itself until `releaseHeldTips`.
    void typeHeld(const QString& text)
    {
        // Only one request is held, so the request for the next text is answered while this one
        // still waits.
        service.addFault({.match = "type=tips", .kind = Kind::Hold, .times = 1});
        type(text);
        // The fault must be used up before the test goes on, or a text typed later could be the
        // one that is held.
        ASSERT_TRUE(test::waitUntil([&] { return !service.requests("type=tips").isEmpty(); }));
    }

    /// Returns after a later request has been answered.
    void releaseHeldTips()
    {
        service.clearFaults();
        bool answered = false;
        // A late reply that is rightly ignored leaves nothing to wait for, so the answer to this
        // unrelated request marks the time by which the held one should have arrived.
        OnlineDataSource::instance().loadSearchTipsWithKeyword(
            {"z"}, {&window, [&](const OnCompleteParam&) { answered = true; }});
        ASSERT_TRUE(test::waitUntil([&] { return answered; }));
        test::settle();
    }

    test::DevService service;
    QWidget window;
    zv::SearchField field{&window};
    QStringList searched;
};

TEST_F(SearchFieldTest, TheArrowsWrapAndReturnSearchesTheSelection)
{
    // Return in an empty field must search nothing; `searched` holding a single word at the end
    // proves it.
    press(Qt::Key_Return);
    type("a ");
    ASSERT_TRUE(test::waitUntil([&] { return tips(); }));
    EXPECT_EQ(service.requests("type=tips").size(), 1);
    const QStringList words = tips()->items();
    // With nothing selected, Up goes to the last word. Down then wraps to the first, which is the
    // word that Return searches.
    press(Qt::Key_Up);
    EXPECT_EQ(tips()->selectTips(), words.last());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_THAT(searched, ElementsAre(words.first()));
    EXPECT_EQ(field.text(), words.first());
    EXPECT_FALSE(tips());
}

TEST_F(SearchFieldTest, AClickSearchesASuggestionAndLeavesTheKeyboardInTheField)
{
    type("a");
    ASSERT_TRUE(test::waitUntil([&] { return tips(); }));
    const QString second = tips()->items().at(1);
    // Item 1 is expected at twice the row height, so the rows begin some way below the top of the
    // widget.
    test::pointer::click(*tips(), QPoint(50, 2 * ZVSearchTipsViewController::kRowHeight));
    EXPECT_THAT(searched, ElementsAre(second));
    EXPECT_TRUE(field.hasFocus());
}

TEST_F(SearchFieldTest, ASelectionDoesNotOutliveItsList)
{
    type("a");
    ASSERT_TRUE(test::waitUntil([&] { return tips(); }));
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_FALSE(tips());
    // With the list closed, Return must search the typed "a" and not the first suggestion, which
    // was selected before Escape.
    press(Qt::Key_Return);
    EXPECT_THAT(searched, ElementsAre("a"));
}

TEST_F(SearchFieldTest, ALateReplyDoesNotReplaceNewerSuggestions)
{
    typeHeld("a");
    // The field now holds "am". Its suggestions open while the reply for "a" is still held.
    type("m");
    ASSERT_TRUE(test::waitUntil([&] { return tips(); }));
    const QStringList words = tips()->items();
    releaseHeldTips();
    EXPECT_EQ(tips()->items(), words);
}

TEST_F(SearchFieldTest, ALateReplyOpensNothingOverAnEmptyField)
{
    typeHeld("a");
    test::pointer::click(*field.findChild<QWidget*>("btnSearchCancel"));
    EXPECT_EQ(field.text(), "");
    releaseHeldTips();
    EXPECT_FALSE(tips());
}

class SearchPageTest : public OwnedPageTest<ZVSearchViewController> {
protected:
    // The values are used as indexes into the tab buttons, so their order must match the order of
    // the tabs.
    enum Tab { kSongs, kArtists, kAlbums, kSongLists };

    void select(Tab tab) { test::pointer::click(*page->findChild<ZVTabView*>()->buttons().at(tab)); }
    // Needs at least one visible tile, so call it only once the page has reached Content.
    OnlineItemType shownKind() { return page->collectionView()->visibleTiles().at(0)->object()->itemType; }
};

TEST_F(SearchPageTest, AsksForEachTabOnceAndFilesEveryReplyUnderItsOwnTab)
{
    // Held without a limit on the number of times, until `clearFaults`.
    service.addFault({.match = "ft=artist", .kind = Kind::Hold});
    open("林晚禾");
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_FALSE(page->findChild<ZVSonglistTableView*>()->getDisplayItems().isEmpty());
    EXPECT_EQ(service.requests("r.s").size(), 1);

    select(kArtists);
    ASSERT_TRUE(asks("ft=artist"));
    select(kAlbums);
    ASSERT_TRUE(reaches(ViewState::Content));
    // Releases the artists while the albums are on show. The reply must fill the artists tab and
    // leave this one alone.
    service.clearFaults();
    EXPECT_EQ(shownKind(), OnlineItemType::Album);

    select(kArtists);
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(shownKind(), OnlineItemType::Artist);
    test::pointer::click(*page->collectionView()->visibleTiles().at(0));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<OnlineItemPtr>(opened[0])->title(), "林晚禾");

    select(kSongs);
    EXPECT_EQ(page->viewState(), ViewState::Content);
    // One request each for songs, artists and albums; going back to artists and to songs added
    // none.
    EXPECT_EQ(service.requests("r.s").size(), 3);
}

TEST_F(SearchPageTest, TheKeyboardStaysWithTheResultsWhenTheTabChanges)
{
    open("林晚禾");
    ASSERT_TRUE(QTest::qWaitForWindowActive(page->window()));
    auto* table = page->findChild<ZVSonglistTableView*>();
    // A second widget that accepts focus, so that the keyboard has somewhere wrong to go when the
    // table is hidden by the change of tab.
    QLineEdit field(page->window());
    field.move(page->rect().center()); // clear of the tabs
    field.show();
    table->setFocus();
    select(kAlbums);
    EXPECT_TRUE(page->collectionView()->hasFocus());
    select(kSongs);
    EXPECT_TRUE(table->hasFocus());
}

TEST_F(SearchPageTest, RetriesAFailedTabButNotAnEmptyOne)
{
    service.addFault({.match = "ft=music"});
    open("zzzzzz");
    ASSERT_TRUE(reaches(ViewState::NetworkError));
    service.clearFaults();
    select(kSongLists);
    ASSERT_TRUE(reaches(ViewState::Empty));

    select(kSongs);
    // A tab that failed starts over as soon as it is chosen again.
    EXPECT_EQ(page->viewState(), ViewState::Loading);
    ASSERT_TRUE(reaches(ViewState::Empty));
    select(kSongLists);
    // An empty result counts as an answer, so the tab is Empty at once, without passing through
    // Loading.
    EXPECT_EQ(page->viewState(), ViewState::Empty);
}

} // namespace
