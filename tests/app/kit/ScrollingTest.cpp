/*
 * Tests how scrolling starts a load, how keys, clicks and the wheel are shared between a table and
 * what surrounds it, and what a screen reader is told about the rows. The load tests put a
 * document 1000 high into a view of 300 and count the runs of the footer's block. The table tests
 * use five rows, the last of them not selectable, and compare what the table reports with what
 * reaches the window.
 */
#include "app/kit/scrolling/ListAccessible.h"
#include "app/kit/scrolling/QRLFooterView.h"
#include "app/kit/scrolling/ZVScrollView.h"
#include "app/kit/scrolling/ZVTableView.h"
#include "tests/app/kit/KitTest.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {

using State = QRLFooterView::State;

struct LoadMore : KitTest {
    LoadMore()
    {
        view.setDocumentView(new QWidget);
        view.setDocumentHeight(1000);
        view.setLzp_footer(footer);
        test::settle();
    }

    WMXScrollView& view = place(new WMXScrollView, {0, 0, 400, 300});
    int loads = 0;
    QRLFooterView* footer = QRLFooterView::footerWithRefreshingBlock([this] { ++loads; });
};

TEST_F(LoadMore, WheelScrollBarAndKeysAllStartALoad)
{
    const QScrollBar& bar = *view.verticalScrollBar();
    const std::function<void()> ways[] = {
        [&] { pointer::wheel(view, 10); },
        [&] { QTest::keyClick(&view, Qt::Key_End); },
        [&] {
            pointer::press(bar, QPoint(5, 10));
            pointer::moveTo(bar, QPoint(5, 299));
            clock.advance(3s);
            EXPECT_EQ(footer->text(), "松开立即刷新");
            pointer::release(bar, QPoint(5, 299));
        },
    };
    for (const auto& scrollToEnd : ways) {
        loads = 0;
        // The round before leaves the footer Refreshing, a state that starts no load, so it is set
        // back to Idle once the view is away from the end.
        view.scrollToOrigin();
        footer->setState(State::Idle);
        scrollToEnd();
        clock.advance(900ms);
        EXPECT_EQ(footer->state(), State::Refreshing);
        EXPECT_EQ(footer->geometry(), QRect(0, 250, 400, 50));
        // The state changes first and the block runs later: not yet at 900 ms, but once by 1500
        // ms.
        EXPECT_EQ(loads, 0);
        clock.advance(600ms);
        EXPECT_EQ(loads, 1);
    }
}

TEST_F(LoadMore, OnlyAnIdleOrFailedFooterNearTheEndLoads)
{
    // Two turns of 120 pixels reach 240, still far from the end of 1000, so even an idle footer
    // stays quiet.
    pointer::wheel(view, 2);
    clock.advance(2s);
    EXPECT_EQ(view.contentOffset(), 240);
    EXPECT_EQ(loads, 0);

    const auto scrollToEnd = [&] {
        pointer::wheel(view, 10);
        clock.advance(2s);
    };
    scrollToEnd();
    // The second scroll meets a footer that is still Refreshing, so the count stays at 1.
    scrollToEnd();
    EXPECT_EQ(loads, 1);
    footer->setState(State::NoMoreData);
    scrollToEnd();
    EXPECT_EQ(loads, 1);

    footer->setState(State::Failed);
    // A document of 100 fits into the view's 300 and leaves nothing to scroll, yet turning the
    // wheel must still retry after a failure.
    view.setDocumentHeight(100);
    scrollToEnd();
    EXPECT_EQ(loads, 2);
}

TEST_F(LoadMore, TheScrollerFloatsOverTheContent)
{
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());
    EXPECT_EQ(view.documentView()->width(), view.width());
}

TEST_F(LoadMore, TheTabKeyPassesThePaneByAndBringsItsControlIntoView)
{
    auto& field = place(new QLineEdit, {0, 300, 400, 30});
    auto* button = new QPushButton("更多", view.documentView());
    // The button ends at 900 + 32 = 932, so the view has to scroll by at least 632 to show all of
    // it in its 300 pixels.
    button->setGeometry(20, 900, 100, 32);
    button->show();
    field.setFocus();

    QTest::keyClick(&field, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_TRUE(view.viewport()->rect().contains(QRect(button->mapTo(view.viewport(), QPoint()), button->size())));

    // A click shows no face of focus, and moves nothing.
    const int offset = view.contentOffset();
    pointer::click(field);
    pointer::click(*button);
    EXPECT_EQ(view.contentOffset(), offset);
}

struct Table : KitTest {
    Table()
    {
        for (int row = 0; row < 5; ++row)
            model.appendRow(new QStandardItem(QString::number(row)));
        model.item(4)->setSelectable(false);
        table.setModel(&model);
    }

    // Clicks on the viewport, because visualRect(), used by rowCentre(), gives viewport
    // coordinates.
    void rightClick(QPoint point) { pointer::click(*table.viewport(), point, Qt::RightButton); }

    QPoint rowCentre(int row) const { return table.visualRect(model.index(row, 0)).center(); }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : table.selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }

    QStandardItemModel model;
    ZVTableView& table = place(new ZVTableView, {0, 0, 400, 300});
};

TEST_F(Table, ARightClickSelectsItsRowUnlessSeveralAreSelected)
{
    const QSignalSpy menus(&table, &ZVTableView::menuRequested);
    table.setSelectionMode(ZVTableView::ExtendedSelection);
    rightClick(rowCentre(1));
    // Free space below the rows: the selection stays as it is, but a menu is still asked for.
    rightClick({10, 290});
    EXPECT_EQ(selectedRows(), QList{1});

    table.selectionModel()->select(model.index(2, 0), QItemSelectionModel::Select);
    rightClick(rowCentre(0));
    EXPECT_EQ(selectedRows(), QList({1, 2}));
    EXPECT_EQ(menus.size(), 3);
    // Row 4 is not selectable, so it brings no menu and the count stays at 3.
    rightClick(rowCentre(4));
    EXPECT_EQ(menus.size(), 3);
}

TEST_F(Table, PageKeysGoToThePageAndAllOthersToTheWindow)
{
    QList<int> pageKeys;
    QObject::connect(&table, &ZVTableView::keyDownEvent, [&](const QKeyEvent* event) { pageKeys << event->key(); });
    pointer::click(table, rowCentre(1));
    for (const auto key : {Qt::Key_Down, Qt::Key_Delete, Qt::Key_Space, Qt::Key_End})
        QTest::keyClick(&table, key);
    // Set on the window, not on the table. While it is true, Delete goes to the window too, which
    // is why it turns up in both lists below.
    window.setProperty(ZVTableView::kPresentingDetailProperty, true);
    QTest::keyClick(&table, Qt::Key_Delete);

    EXPECT_THAT(pageKeys, testing::ElementsAre(Qt::Key_Delete, Qt::Key_End));
    EXPECT_THAT(window.keys, testing::ElementsAre(Qt::Key_Down, Qt::Key_Space, Qt::Key_Delete));
    EXPECT_EQ(selectedRows(), QList{1});
}

TEST_F(Table, TheWheelCanBeHandedToAnOuterView)
{
    auto& outer = place(new ZVScrollView, {400, 0, 400, 300});
    outer.setDocumentHeight(1000);
    // Makes the table tall enough to scroll by itself; with five rows its bar would stay at 0
    // whoever got the wheel.
    model.insertRows(0, 100);
    table.setSuperScrollView(&outer);
    pointer::wheel(table, 1);
    clock.advance(1s);
    EXPECT_EQ(outer.contentOffset(), 120);
    EXPECT_EQ(table.verticalScrollBar()->value(), 0);

    table.setSuperScrollView(nullptr);
    test::settle();
    pointer::wheel(table, 1);
    clock.advance(1s);
    EXPECT_EQ(table.verticalScrollBar()->value(), 120);
}

TEST_F(Table, EditingATitleIsKnownEverywhere)
{
    table.edit(model.index(0, 0));
    // Static, so the state of an edit can be asked for without knowing which table is being
    // edited.
    EXPECT_FALSE(ZVTableView::titleEditIdle());
    QTest::keyClick(qApp->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(ZVTableView::titleEditIdle());
}

TEST_F(Table, AssistiveTechnologySeesHeadingsAndOnlyTheRowsInSight)
{
    model.item(0)->setData(true, zv::kHeadingRole);
    for (int row = 5; row < 60; ++row)
        model.appendRow(new QStandardItem(QString::number(row)));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&table);
    ASSERT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 60);

    QAccessibleInterface* heading = list->child(0);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    // A heading offers no action and a selectable row can be toggled, while row 4, which cannot be
    // selected, offers a press alone.
    EXPECT_TRUE(heading->actionInterface()->actionNames().isEmpty());
    QAccessibleInterface* row = list->child(1);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), "1");
    // Asking twice must give the same interface, so that a reader can recognise a row it already
    // holds.
    EXPECT_EQ(list->child(1), row);
    EXPECT_EQ(list->indexOfChild(row), 1);
    row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(selectedRows(), QList<int>{1});
    EXPECT_EQ(list->child(4)->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    EXPECT_FALSE(row->state().invisible);
    EXPECT_TRUE(list->child(59)->state().invisible) << "below the table's bottom";
    table.hide();
    // Row 1 lies within the table's visible part, so its state has to take the table's own
    // visibility into account.
    EXPECT_TRUE(row->state().invisible) << "in a hidden table";
    table.show();

    // Rows that move are new rows to the reader.
    model.removeRow(0);
    // Position 0 used to be a heading. An interface kept by position would still say so, hence the
    // check of the role; those fetched before the removal are not used again.
    QAccessibleInterface* first = list->child(0);
    EXPECT_EQ(first->text(QAccessible::Name), "1");
    EXPECT_EQ(first->role(), QAccessible::ListItem);
}

} // namespace
