/*
 * Checks the tab strip in its four types and the pager that folds long rows of pages. Both are
 * driven by clicks and by direct calls, and the tests compare the signals that come out with the
 * state the controls show. In artist categories and hot tags a button of the strip's own comes
 * first, so a title's button stands one place after the title's index.
 */
#include "app/kit/navigation/ZVPageFlipView.h"
#include "app/kit/navigation/ZVSelectionButton.h"
#include "app/kit/navigation/ZVTabView.h"
#include "tests/app/kit/KitTest.h"

namespace {

using TabType = ZVTabView::TabType;

struct Tabs : KitTest {
    Tabs()
    {
        // Connected before a test builds the strip, so that the report made by building is
        // recorded too.
        QObject::connect(&strip, &ZVTabView::tabSelectionChange, [this](int index) { chosen << index; });
    }

    void build(TabType type, const QStringList& titles)
    {
        strip.setTabType(type);
        strip.setTabSelection(titles);
    }

    static QStringList numbered(int count)
    {
        QStringList titles;
        while (titles.size() < count)
            titles << QString("第%1类").arg(titles.size());
        return titles;
    }

    ZVSelectionButton& button(int position) { return *strip.buttons().at(position); }

    ZVTabView& strip = place(new ZVTabView, {20, 0, 770, 50});
    QList<int> chosen;
};

TEST_F(Tabs, OnlyBuildingAndClicksOnAnotherTabAreReported)
{
    build(TabType::Plain, {"单曲", "专辑", "简介"});
    EXPECT_EQ(chosen, QList{0});
    // Tab 0 is already chosen after building, so this click reports nothing, and neither does the
    // second one on tab 2.
    pointer::click(button(0));
    pointer::click(button(2));
    pointer::click(button(2));
    EXPECT_TRUE(button(2).selected() && !button(0).selected());

    // Selecting from code moves the mark without a signal.
    strip.selectItemAtIndex(1);
    EXPECT_TRUE(button(1).selected() && !button(2).selected());
    EXPECT_EQ(chosen, QList({0, 2}));
}

TEST_F(Tabs, AnEmptyStripOfAnyTypeSaysNothing)
{
    for (const auto type : {TabType::Plain, TabType::RadioCategories, TabType::ArtistCategories, TabType::HotTags}) {
        build(type, {});
        strip.setValue("全部", 0);
        // The strip's own first button puts the count at 1 for artist categories even without
        // titles.
        EXPECT_EQ(strip.tabSelectionNumber(), type == TabType::ArtistCategories ? 1 : 0);
    }
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(Tabs, ArtistCategoriesTakeAsManyRowsAsTheyNeed)
{
    build(TabType::ArtistCategories, numbered(16));
    EXPECT_EQ(button(1).title(), "第0类歌手");
    EXPECT_EQ(button(11).title(), "第10类");
    // Title rows hold seven, buttons 1 to 7, 8 to 14 and 15 to 16, which makes three rows of 30.
    EXPECT_EQ(button(8).pos(), QPoint(80, 30));
    EXPECT_EQ(button(15).pos(), QPoint(80, 60));
    EXPECT_EQ(strip.sizeHint().height(), 90);
}

TEST_F(Tabs, HotTagsAlwaysReportAndTheDropButtonTakesTheChosenTitle)
{
    const QSignalSpy drops(&strip, &ZVTabView::showMoreForSelect);
    build(TabType::HotTags, {"全部", "动漫", "影视"});
    pointer::click(button(3));
    pointer::click(button(3));
    pointer::click(button(0));
    // The 0 comes from building. Button 3 reports title 2, and does so again when clicked twice;
    // the drop button sends only its own signal.
    EXPECT_EQ(chosen, QList({0, 2, 2}));
    EXPECT_EQ(drops.size(), 1);

    strip.setValue("很长很长的分类名字", 0);
    EXPECT_EQ(button(0).title(), "很长很长的分类名字");
    EXPECT_LT(button(0).geometry().right(), button(1).x());
    // This index counts buttons, not titles as the signal does: 3 is the last tag.
    strip.selectItemAtIndex(3);
    EXPECT_TRUE(button(3).selected());
}

TEST_F(Tabs, AScrollingStripSlidesNoFurtherThanItsEnds)
{
    build(TabType::RadioCategories, numbered(12));
    pointer::click(button(1));
    clock.advance(200ms);
    // The second button has no room to slide towards the middle, as the strip is already at its
    // start.
    EXPECT_EQ(button(0).x(), 0);

    pointer::click(button(8));
    clock.advance(200ms);
    EXPECT_EQ(button(11).geometry().right(), strip.rect().right());
}

struct Pager : KitTest {
    /// The slots between the arrows, with the current page in brackets.
    QString row(int pages, int current)
    {
        pager.setNumberPages(pages);
        pager.setCurrentPage(current);
        QStringList slotTitles;
        for (const ZVPageFlipViewItem* item : pager.items())
            slotTitles << (item->isSelected() ? "[" + item->title() + "]" : item->title());
        // Drops the first and last slot, which are the arrows.
        return slotTitles.mid(1, slotTitles.size() - 2).join(u' ');
    }

    ZVPageFlipView& pager = place(new ZVPageFlipView, {0, 0, 810, 110});
};

TEST_F(Pager, ManyPagesFoldIntoEllipses)
{
    EXPECT_EQ(row(1, 1), "[1]");
    EXPECT_EQ(row(8, 8), "1 2 3 4 5 6 7 [8]");
    // From nine pages on the row folds. In the middle it keeps two pages on either side of the
    // current one; up to page 4, or within the last four, it shows a run of seven at that end.
    EXPECT_EQ(row(9, 5), "1 … 3 4 [5] 6 7 … 9");
    EXPECT_EQ(row(20, 4), "1 2 3 [4] 5 6 7 … 20");
    EXPECT_EQ(row(20, 16), "1 … 14 15 [16] 17 18 … 20");
    EXPECT_EQ(row(20, 17), "1 … 14 15 16 [17] 18 19 20");
    EXPECT_EQ(row(0, 1), "");
    // A count of 0 shows no pages and leaves the former 20 in place.
    EXPECT_EQ(pager.numberPages(), 20);
}

TEST_F(Pager, ClicksAskForAPageAndWaitForTheOwner)
{
    QList<int> asked;
    QObject::connect(&pager, &ZVPageFlipView::pageNumberChange, [&](int page) { asked << page; });
    row(20, 1);
    // Clicks do not change the page, so the slots stay as they are during the loop. The back
    // arrow, page 1 and the ellipsis ask for nothing, and the forward arrow asks for 2.
    for (const ZVPageFlipViewItem* item : pager.items())
        pointer::click(*item);
    EXPECT_EQ(asked, QList({2, 3, 4, 5, 6, 7, 20, 2}));
    EXPECT_EQ(pager.currentPage(), 1);
}

} // namespace
