#include "app/account/ZVPlayTotalMgr.h"
#include "app/account/popover/ZVUserEditViewController.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/overlays/Floating.h"
#include "app/kit/text/Label.h"
#include "tests/app/account/AccountTest.h"

#include <QTest>

namespace {

using UserPopoverTest = AccountTest;

TEST_F(UserPopoverTest, FollowsTheUserAndClosesBeforeAnAction)
{
    QWidget window;
    window.resize(600, 400);
    auto* anchor = new QWidget(&window);
    anchor->setGeometry(400, 8, 32, 32);
    window.show();

    ZVPlayTotalMgr::shareIns();
    ZVUserEditViewController& popover = ZVUserEditViewController::shareView();
    QString badge;
    popover.setVipBadgeSource([&] { return badge; });
    ASSERT_EQ(signInAs("demo", "demo1234"), "ok");
    popover.showPopover(anchor);
    const auto textOf = [&](const char* name) { return popover.view()->findChild<zv::Label*>(name)->text(); };
    EXPECT_TRUE(test::waitUntil([&] { return textOf("listenCount") == "累计听歌数:1286"; }));
    EXPECT_EQ(textOf("userName"), test::kDemoAccount.nick);
    // Pinned to the window's corner, whatever the anchor's place.
    const QRect panel = zv::rectOnScreen(*popover.view()->parentWidget());
    const QRect frame = zv::rectOnScreen(window);
    EXPECT_EQ(frame.right() - panel.right(), 10);
    EXPECT_EQ(panel.top() - frame.top(), 40);

    const auto* badgeButton = popover.view()->findChild<ZVButton*>("userVipStateIcon");
    EXPECT_FALSE(badgeButton->isVisible());
    badge = "user_vip";
    zv::notifications::post(zvNotificationUserVipInfoChanged);
    EXPECT_TRUE(badgeButton->isVisible());

    std::optional<bool> wasVisible;
    QObject::connect(&popover, &ZVUserEditViewController::userEditViewLogout, &window,
                     [&] { wasVisible = popover.isVisable(); });
    QTest::mouseClick(popover.view()->findChild<QWidget*>("btnLogout"), Qt::LeftButton);
    EXPECT_EQ(wasVisible, false);
}

} // namespace
