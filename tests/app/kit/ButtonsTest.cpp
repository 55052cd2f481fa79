#include "app/kit/buttons/ReturnPresses.h"
#include "app/kit/buttons/ZVLogInButtonView.h"
#include "app/kit/buttons/ZVSelectButton.h"
#include "app/kit/buttons/ZVTitleButton.h"
#include "app/kit/views/ZVSelectImageRangeView.h"
#include "app/kit/views/ZVSelectTabView.h"
#include "tests/app/kit/KitTest.h"

#include <QCheckBox>
#include <QPushButton>

#include <QLineEdit>

namespace {

using Buttons = KitTest;

TEST_F(Buttons, ThePictureFollowsThePointerAndTheFocusStaysPut)
{
    auto& field = place(new QLineEdit, {100, 100, 80, 30});
    field.setFocus();
    auto& button = place(new ZVButton("index_play", "play", "播放"), {10, 10, 40, 40});
    const QSignalSpy clicks(&button, &ZVButton::clicked);
    EXPECT_EQ(button.currentImageName(), "index_play_up");
    EXPECT_EQ(button.accessibleName(), "播放");

    pointer::moveTo(button);
    EXPECT_EQ(button.currentImageName(), "index_play_hover");
    pointer::press(button);
    EXPECT_EQ(button.currentImageName(), "index_play_down");
    pointer::release(button);
    button.setImageName("index_pause");
    EXPECT_EQ(button.currentImageName(), "index_pause_hover");
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_TRUE(field.hasFocus());

    button.updateButtonImage("index_list_activation");
    EXPECT_EQ(button.currentImageName(), "index_list_activation");
    pointer::press(button);
    EXPECT_EQ(button.currentImageName(), "index_pause_down");
    pointer::release(button);
}

TEST_F(Buttons, TheQualityTitleIsGoldenOnlyForLossless)
{
    auto& button = place(new ZVTitleButton, {10, 10, 54, 22});
    button.setTitle("无损");
    EXPECT_EQ(button.textColor(), QColor(250, 194, 34));
    pointer::moveTo(button);
    EXPECT_EQ(button.textColor(), QColor(253, 200, 50));
    button.setTitle("高品");
    EXPECT_EQ(button.textColor(), QColor(202, 202, 202));
    button.setEnabled(false);
    EXPECT_EQ(button.textColor(), QColor(133, 133, 137));
}

TEST_F(Buttons, ALabelButtonActsWhereverItIsReleasedAndKeepsItsSignInKind)
{
    auto& button = place(new ZVLogInButtonView, {10, 10, 200, 40});
    const QSignalSpy clicks(&button, &ZVLogInButtonView::clicked);
    button.setCellLabelText("微信登录");
    button.setCellLabelText("同意并注册");
    EXPECT_EQ(button.logInType(), ZVLogInButtonView::LogInType::WeChat);

    pointer::press(button);
    pointer::release(button, QPoint(400, 300));
    EXPECT_EQ(clicks.size(), 1);
    button.setEnabled(false);
    pointer::click(button);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(Buttons, TheKeysFocusShowsOnALabelButtonAsDarkAsTheHeader)
{
    auto& field = place(new QLineEdit, {10, 60, 80, 30});
    auto& button = place(new ZVLogInButtonView, {10, 10, 200, 40});
    button.setViewBackgroundColor(zv::theme::kHeader);
    const QPoint edge(button.width() / 2, 0);
    const QColor resting = colourAt(button, edge);

    field.setFocus();
    QTest::keyClick(&field, Qt::Key_Tab);
    ASSERT_TRUE(button.hasFocus());
    EXPECT_EQ(colourAt(button, edge), zv::theme::kAccent) << resting.name().toStdString();
}

TEST_F(Buttons, ACheckedSwatchIgnoresClicks)
{
    auto& swatch = place(new ZVSelectButton, {10, 10, 16, 16});
    const QSignalSpy clicks(&swatch, &ZVSelectButton::clicked);
    pointer::click(swatch);
    swatch.setState(true);
    pointer::click(swatch);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(Buttons, TheSongPictureOffersFullScreenUnderThePointer)
{
    auto& panel = place(new ZVSelectTabView, {10, 10, 44, 44});
    const ZVSelectImageRangeView& picture = *panel.horizontalView->smallImageView;
    const QSignalSpy clicks(&panel, &ZVSelectTabView::mouseClick);
    EXPECT_FALSE(picture.smallButton()->isVisible());
    pointer::moveTo(picture);
    EXPECT_TRUE(picture.smallButton()->isVisible());
    pointer::click(picture);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(picture.smallButton()->isVisible());
}

TEST_F(Buttons, ReturnPressesTheFocusedButtonAsSpaceDoes)
{
    zv::pressFocusedButtonsWithReturn(*qApp);
    auto& button = place(new QPushButton("确定"), {10, 10, 80, 30});
    auto& box = place(new QCheckBox("同意"), {10, 50, 80, 30});
    const QSignalSpy clicks(&button, &QAbstractButton::clicked);
    button.setFocus();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         {Qt::Key_Enter, Qt::KeypadModifier},
                                         {Qt::Key_Return, Qt::ControlModifier},
                                         {Qt::Key_Space, Qt::NoModifier}}) {
        QTest::keyClick(&button, key, modifiers);
        EXPECT_TRUE(test::waitUntil([&] { return !button.isDown(); }));
    }
    EXPECT_EQ(clicks.size(), 3);
    EXPECT_TRUE(window.keys.contains(Qt::Key_Return)) << "a Return with Control is left to the window";

    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(test::waitUntil([&] { return box.isChecked(); }));
}

} // namespace
