/*
 * Drives the overlays with simulated clicks, wheel turns, keys and a clock advanced by hand, then
 * checks whether the overlay is still shown and what got through to the window beneath. The window
 * counts presses and wheel turns and records keys, which tells an event that closes an overlay and
 * travels on from one that is swallowed. The alert is one shared object, while each popover test
 * builds its own button, content and popover.
 */
#include "app/kit/overlays/Covers.h"
#include "app/kit/overlays/EaseBlankPageView.h"
#include "app/kit/overlays/Floating.h"
#include "app/kit/overlays/Popover.h"
#include "app/kit/overlays/Sheet.h"
#include "app/kit/overlays/Spinner.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/kit/overlays/ZVHudAlertWindow.h"
#include "app/kit/views/ZVMaskView.h"
#include "tests/app/kit/KitTest.h"

#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <thread>

namespace {

using Type = ZVHudAlert::Type;

struct Hud : KitTest {
    void show(Type type, const QString& message)
    {
        ZVHudAlert::alertWithWindow(&window, type, message);
        test::settle();
    }

    ZVHudAlert& hud = ZVHudAlert::sharedZVHudAlert();
};

TEST_F(Hud, EachMessageGetsItsFullTwoSecondsAndThenTakesNoClicks)
{
    show(Type::Info, "第一条");
    clock.advance(1500ms);
    // This one arrives at 1500 ms and is 1900 ms old at 3400 ms, well after the first message's
    // two seconds ran out at 2000 ms. It must still be up then, and be gone at an age of 2050 ms.
    show(Type::Success, "第二条");
    clock.advance(1900ms);
    EXPECT_TRUE(hud.isShown());
    EXPECT_EQ(hud.message(), "第二条");
    EXPECT_EQ(hud.window()->geometry().center(), window.rect().center());

    clock.advance(150ms);
    EXPECT_FALSE(hud.isShown());
    // isShown() is false from the start of the fade, before the alert's window is hidden, so a
    // click in that span has to reach the window underneath.
    pointer::click(window);
    EXPECT_EQ(window.presses, 1);
    clock.advance(300ms);
    EXPECT_FALSE(hud.window()->isVisible());
}

TEST_F(Hud, AClickElsewhereFadesItAndStillArrives)
{
    show(Type::Warning, "网络不可用");
    pointer::click(window, QPoint(5, 5));
    EXPECT_FALSE(hud.isShown());
    EXPECT_EQ(window.presses, 1);
}

TEST_F(Hud, LoadingOutlastsClicksAndTheTimerOfAnEarlierMessage)
{
    show(Type::Info, "第一条");
    show(Type::Loading, "正在登录");
    // Ten seconds outlast the two seconds of the message before, so a timer left over from it
    // would have fired by now.
    clock.advance(10s);
    pointer::click(window);
    pointer::click(window, QPoint(5, 5));
    EXPECT_TRUE(hud.isShown());

    ZVHudAlert::dismisWindow();
    test::settle();
    EXPECT_FALSE(hud.isShown());
}

TEST_F(Hud, FortyCharactersWrapAndMarkupStaysText)
{
    show(Type::Info, QString("长").repeated(40));
    const auto* field = hud.window()->findChild<QLabel*>();
    EXPECT_GE(field->height(), 2 * field->fontMetrics().height());
    EXPECT_TRUE(hud.window()->rect().contains(field->geometry()));

    // A heading would be laid out in a larger font, so a label lower than 24 pixels shows that the
    // tags were kept as plain characters.
    show(Type::Info, "<h1>大</h1>");
    EXPECT_LT(hud.window()->findChild<QLabel*>()->height(), 24);
}

TEST_F(Hud, AnyThreadMayAskAndAWindowTooSmallIsStillCentredOn)
{
    auto mini = std::make_unique<QWidget>();
    // At 50 pixels high this window cannot hold the alert, which then becomes a top-level window
    // of its own; both centres below are therefore screen positions.
    mini->setGeometry(200, 200, 320, 50);
    mini->show();
    hud.setCurrentDisplayWindow([&] { return mini.get(); });
    // Widgets may be touched only on the GUI thread, so the call has to hand its work over;
    // settle() comes after the join for that reason.
    std::jthread([] { ZVHudAlert::alertWithMessage("已复制", Type::Success); }).join();
    test::settle();
    EXPECT_TRUE(hud.window()->isWindow());
    EXPECT_EQ(hud.window()->geometry().center(), mini->geometry().center());

    mini.reset();
    clock.advance(3s);
    show(Type::Info, "窗口关了也无妨");
    EXPECT_TRUE(hud.isShown());
}

struct Popovers : KitTest {
    Popovers()
    {
        content->setFixedSize(120, 80);
        QObject::connect(&button, &QPushButton::clicked, [this] { popover.toggle(&button); });
    }

    QPushButton& button = place(new QPushButton, {760, 500, 40, 30});
    QWidget* content = new QWidget;
    // Takes content in its initialiser, so content must stay declared above it: members are
    // initialised in order of declaration.
    zv::Popover popover{content, {.side = zv::Popover::Side::Above, .closesOnWheel = true}};
};

TEST_F(Popovers, ItsOwnButtonClosesItWithoutReopening)
{
    const QSignalSpy shown(&popover, &zv::Popover::shown);
    pointer::click(button);
    EXPECT_TRUE(content->isVisible());
    EXPECT_TRUE(zv::rectOnScreen(window).contains(zv::rectOnScreen(*content)));
    EXPECT_LT(zv::rectOnScreen(*content).bottom(), zv::rectOnScreen(button).top());

    pointer::click(*content);
    EXPECT_TRUE(popover.isShown());
    EXPECT_EQ(window.presses, 0);
    // The press lies outside the popover and could close it, after which the button's clicked
    // signal would toggle it open again. A single shown signal over the whole test rules that out.
    pointer::click(button);
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(Popovers, WhatClosesItStillReachesItsTargetExceptEscape)
{
    popover.show(&button);
    // Four pixels left of the content and halfway down its 80: the shadow counts as outside, so
    // the press closes the popover and goes on to the window.
    pointer::click(*content, QPoint(-4, 40)); // on the shadow
    EXPECT_FALSE(popover.isShown());
    EXPECT_EQ(window.presses, 1);

    popover.show(&button);
    pointer::wheel(window, 1);
    EXPECT_FALSE(popover.isShown());
    EXPECT_EQ(window.wheelTurns, 1);

    popover.show(&button);
    // Escape is used up by closing, even though the key is sent to the window itself.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(popover.isShown());
    EXPECT_TRUE(window.keys.isEmpty());
}

TEST_F(Popovers, ASheetClosesThoseBehindItsVeilAndOneEscapeClosesIt)
{
    popover.show(&button);
    zv::Sheet sheet("sheet", "表单", &window);
    QSignalSpy closing(&sheet, &zv::Sheet::closeRequested);
    auto* panel = sheet.add<QWidget>();
    sheet.showPanel(panel, {300, 200});
    EXPECT_FALSE(popover.isShown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(closing.size(), 1);

    // One opened on the sheet comes first.
    auto& field = *new QLineEdit(panel);
    field.setGeometry(10, 10, 200, 30);
    field.show();
    field.setFocus();
    // The popover now lies above the sheet, so the first Escape closes it and the count stays at
    // 1; the second one gets to the sheet and makes it 2.
    popover.show(&field);
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_FALSE(popover.isShown());
    EXPECT_EQ(closing.size(), 1);
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(closing.size(), 2);
}

TEST_F(Popovers, ADialogOverTheWindowClosesItAndGetsTheFirstEscape)
{
    popover.show(&button);
    QDialog dialog(&window);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_FALSE(popover.isShown());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(rejected.size(), 1);
}

TEST_F(Popovers, TheKeyboardStaysWhereItWas)
{
    auto& field = place(new QLineEdit, {10, 200, 200, 30});
    field.setFocus();
    popover.show(&field);
    EXPECT_TRUE(field.hasFocus());

    // With this policy the click takes the focus away from the field, so dismiss() has to give it
    // back.
    content->setFocusPolicy(Qt::ClickFocus);
    pointer::click(*content);
    popover.dismiss();
    EXPECT_TRUE(field.hasFocus());
}

TEST_F(Popovers, ItLeavesASmallWindowTurnsAtTheScreenEdgeAndSurvivesTheWindow)
{
    auto mini = std::make_unique<QWidget>();
    // Neither the window's 50 pixels nor the 10 above it have room for content 80 high, so it
    // leaves the window and opens below in spite of Side::Above.
    mini->setGeometry(100, 10, 300, 50);
    mini->show();
    popover.show(mini.get());
    EXPECT_NE(content->window(), mini.get());
    EXPECT_GT(zv::rectOnScreen(*content).top(), mini->geometry().bottom());

    // Destroying the host closes the popover but must leave its content alive, as the same widget
    // is shown again over the main window.
    mini.reset();
    EXPECT_FALSE(popover.isShown());
    popover.show(&button);
    EXPECT_EQ(content->window(), &window);
    EXPECT_TRUE(content->isVisible());
}

TEST_F(Popovers, OneThatOutlivedAWindowLeavesNothingBehindWhenItGoes)
{
    auto mini = std::make_unique<QWidget>();
    mini->setGeometry(100, 10, 300, 50);
    mini->show();
    auto other = std::make_unique<zv::Popover>(new QWidget, zv::Popover::Options{});
    other->show(mini.get());
    mini.reset();
    other->show(&button);
    other.reset();

    // Opening a sheet closes every popover still open in the window, and must not reach the one that is gone.
    popover.show(&button);
    zv::Sheet sheet("sheet", "表单", &window);
    sheet.showPanel(sheet.add<QWidget>(), {300, 200});
    EXPECT_FALSE(popover.isShown());
}

using Covers = KitTest;

TEST_F(Covers, NothingReachesWhatLiesBeneath)
{
    auto& cover = place(new ZVCoverView, window.rect());
    pointer::click(cover);
    pointer::wheel(cover, 1);
    cover.hide();
    EXPECT_FALSE(cover.findChild<zv::Spinner*>()->isAnimating());

    int clicks = 0;
    auto* mask = new ZVMaskView(&window);
    mask->setOnClick([&] { ++clicks; });
    mask->show();
    // Resized after the mask is shown: the clicks at (880, 580) meet it only if it follows the
    // window's size.
    window.resize(900, 600);
    for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        pointer::click(window, QPoint(880, 580), button);
    // Two of the three buttons count as a click on the mask, yet none of the three reaches the
    // window.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(window.presses + window.wheelTurns, 0);
}

TEST_F(Covers, TheBlankPageReloadsOnceAfterItHasGone)
{
    auto& table = place(new QListView, window.rect());
    int reloads = 0;
    zv::configBlankPage(window, 0, false, true, [&] { ++reloads; });
    test::settle();
    EaseBlankPageView& page = *zv::blankPageView(window);
    EXPECT_EQ(page.parent(), &table);

    pointer::click(*page.actionButton());
    EXPECT_FALSE(page.isVisible());
    // Nothing is reloaded 199 ms after the click, when the page is already hidden. The further
    // second leaves time for a second call, which must not come.
    clock.advance(199ms);
    EXPECT_EQ(reloads, 0);
    clock.advance(1s);
    EXPECT_EQ(reloads, 1);

    zv::configBlankPage(window, 0, false, false, {});
    EXPECT_TRUE(page.isVisible());
    EXPECT_FALSE(page.actionButton()->isVisible());
    zv::configBlankPage(window, 0, true, false, {});
    EXPECT_FALSE(page.isVisible());
}

} // namespace
