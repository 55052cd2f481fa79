/*
 * Covers the text widgets: how a label is cut and explained, how text is broken into lines, how
 * fields filter, format and complete what is typed, and how link, scrolling and category labels
 * react. Keys often go to the inner editor returned by label(), while results are read from the
 * outer control through stringValue(), which can differ from what is displayed. The scrolling
 * tests advance a clock by hand, so their positions can be worked out exactly.
 */
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/text/Label.h"
#include "app/kit/text/MPScrollingTextField.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/text/ZVClickTextFeild.h"
#include "app/kit/text/ZVSecureTextControl.h"
#include "app/kit/text/ZVSelectTextField.h"
#include "app/kit/text/ZVTextControl.h"
#include "tests/app/kit/KitTest.h"

#include <QLineEdit>
#include <QMenu>
#include <QTextDocumentFragment>

namespace {

using Text = KitTest;

/// Offers the typed text with one domain.
struct OneRowList : zv::CompletionList {
    void setTips(const QString& typedText) override { row = typedText + "example.test"; }
    void showPopover(ZVTextControl&, const QRect&) override { visible = true; }
    // Forgets the choice too, so a list that opens again starts with nothing chosen.
    void dismissPopover() override { visible = chosen = false; }
    bool isVisable() const override { return visible; }
    void upArrowHitEvent() override { chosen = true; }
    void downArrowHitEvent() override { chosen = true; }
    // Empty until an arrow key has been used, which tells the control to keep the typed text when
    // Return is pressed.
    std::optional<QString> selectTips() const override { return chosen ? std::optional(row) : std::nullopt; }

    QString row;
    bool visible = false;
    bool chosen = false;
};

TEST_F(Text, ALabelHasAToolTipExactlyWhenItIsCut)
{
    auto& label = place(new zv::Label, {0, 0, 100, 44});
    label.setText("晚风 &amp; 海");
    // The text is set as markup but read back plain, with the entity resolved.
    EXPECT_EQ(label.text(), "晚风 & 海");
    EXPECT_EQ(label.toolTip(), "");

    label.setText("<b>名字很长的歌</b>");
    // The tool tip is compared after conversion from HTML, because it may hold markup where text()
    // does not.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(label.toolTip()).toPlainText(), label.text());
    label.setMaximumLines(2);
    EXPECT_EQ(label.toolTip(), "");
    label.resize(40, 44);
    EXPECT_TRUE(label.isCut());

    label.setTextIsToolTip(true);
    label.setText("短");
    label.resize(100, 44);
    EXPECT_EQ(label.toolTip(), "短") << "asked for always, it stays when the text fits";
}

TEST_F(Text, WrappedLinesAddUpToTheText)
{
    const QFont font = zv::theme::font();
    const QString text = "one two three\n四五六七八九十一二三";
    // The width ends inside "three", so the break falls before that word. Each line keeps its
    // space or newline, and that is why joining them gives back the text.
    const QStringList lines = zv::zv_getSeparatedLines(text, font, zv::textWidth("one two th", font));
    EXPECT_EQ(lines.mid(0, 2), QStringList({"one two ", "three\n"}));
    EXPECT_EQ(lines.join(""), text);
    EXPECT_TRUE(zv::zv_getSeparatedLines("", font, 100).isEmpty());
}

TEST_F(Text, AWrappedLineNeverStartsWithAClosingMarkNorEndsAloneOnOneCharacter)
{
    const QFont font = zv::theme::font();
    struct Case {
        QString text;
        QString firstLineWidth; ///< the line as it would fit
        QStringList lines;
    };
    const Case cases[] = {
        {"风一吹就想起你｜华语流行精选", "风一吹就想起你", {"风一吹就想起", "你｜华语流行", "精选"}},
        {"听不完的好歌，千首珍藏", "听不完的好歌", {"听不完的好", "歌，千首珍藏"}},
        {"一首慢慢听的歌曲", "一首慢慢听的歌曲", {"一首慢慢听的歌曲"}},
        {"一首慢慢听的歌曲吧", "一首慢慢听的歌曲", {"一首慢慢听的歌", "曲吧"}},
        {"Sleepy Orchard A", "Sleepy Orchard", {"Sleepy Orchard ", "A"}},
    };
    for (const Case& c : cases) {
        // One pixel of slack keeps a line that fits exactly from being broken by rounding.
        const QStringList lines = zv::zv_getSeparatedLines(c.text, font, zv::textWidth(c.firstLineWidth, font) + 1);
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
    }
}

TEST_F(Text, TheClearButtonNeedsTextAndFocus)
{
    auto& control = place(new ZVTextControl, {10, 10, 260, 40});
    auto& other = place(new QLineEdit, {10, 100, 260, 40});
    pointer::click(control, QPoint(3, 20));
    EXPECT_FALSE(control.button()->isVisible());
    // Sent to whatever has the focus, so this also proves that a click at the control's very edge
    // reaches the inner editor.
    QTest::keyClicks(qApp->focusWidget(), "abc");
    EXPECT_TRUE(control.button()->isVisible());
    other.setFocus();
    EXPECT_FALSE(control.button()->isVisible());

    control.setFocus();
    pointer::click(*control.button());
    EXPECT_EQ(control.stringValue(), "");
    EXPECT_FALSE(control.button()->isVisible());
    EXPECT_TRUE(control.label()->hasFocus());
}

TEST_F(Text, TheEditingMenuOfAFieldIsChinese)
{
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    ASSERT_FALSE(menu->isEmpty());
    for (const QAction* action : menu->actions())
        EXPECT_TRUE(action->isSeparator() || action->text().front().script() == QChar::Script_Han)
            << qPrintable(action->text());
}

TEST_F(Text, ReturnTakesTheChosenCompletionOrKeepsWhatWasTyped)
{
    OneRowList list;
    auto& control = place(new ZVTextControl, {10, 10, 260, 40});
    control.setIsTips(true);
    control.setListTipsView(&list);
    control.setFocus();
    QTest::keyClicks(control.label(), "lin");
    EXPECT_FALSE(list.visible);
    QTest::keyClicks(control.label(), "@");
    EXPECT_TRUE(list.visible);
    // No arrow key was pressed, so nothing is chosen: Return closes the list and leaves "lin@"
    // alone.
    QTest::keyClick(control.label(), Qt::Key_Return);
    EXPECT_EQ(control.stringValue(), "lin@");
    EXPECT_FALSE(list.visible);

    // Taking the "@" away and typing it again opens the list anew; this time Down makes a choice,
    // and Return takes the whole row.
    QTest::keyClick(control.label(), Qt::Key_Backspace);
    QTest::keyClicks(control.label(), "@");
    QTest::keyClick(control.label(), Qt::Key_Down);
    QTest::keyClick(control.label(), Qt::Key_Return);
    EXPECT_EQ(control.stringValue(), "lin@example.test");
    EXPECT_THAT(window.keys, testing::Not(testing::Contains(Qt::Key_Return)));
    // The list is a local object, so the control has to let go of its pointer before the test
    // returns.
    control.setListTipsView(nullptr);
}

TEST_F(Text, APhoneNumberIsGroupedOnceTypedAndHandedOutAsDigits)
{
    const auto formatter = std::make_shared<ZVPhoneNumberFormatter>();
    // Up to eight digits stay ungrouped. From the ninth on they are split 3-4-4, other characters
    // are dropped and digits after the eleventh are cut: 1234567890123 becomes 123-4567-8901.
    for (const auto& [value, shown] : {std::pair{"12345678", "12345678"},
                                       {"123456789", "123-4567-89"},
                                       {"1a2 34567890123", "123-4567-8901"},
                                       {"abc", ""}})
        EXPECT_EQ(formatter->stringForObjectValue(value), shown);

    auto& control = place(new ZVTextControl, {10, 10, 260, 40});
    control.setTextFormatter(formatter);
    control.setFocus();
    QTest::keyClicks(control.label(), "13800001111");
    // Leaving the field triggers the grouping, which changes the display but not stringValue().
    control.clearFocus();
    EXPECT_EQ(control.label()->text(), "138-0000-1111");
    EXPECT_EQ(control.stringValue(), "13800001111");
}

TEST_F(Text, APasswordIsFilteredAndTheEyeKeepsTextAndFocus)
{
    auto& control = place(new ZVSecureTextControl, {10, 10, 260, 40});
    control.setTextFormatter(std::make_shared<ZVPasswordFormatter>());
    control.setFocus();
    // Only "a~" survives of this. Then "1" goes in front, the space is refused, and "2", typed
    // after it, lands at the end: "1a~2".
    control.label()->insert("a 密é~");
    QTest::keyClick(control.label(), Qt::Key_Home);
    QTest::keyClicks(control.label(), "1 2");
    EXPECT_EQ(control.stringValue(), "1a~2");
    EXPECT_NE(control.label()->displayText(), "1a~2");

    pointer::click(*control.button());
    // The click on the eye must leave the focus in the editor, or this key would be lost.
    QTest::keyClicks(qApp->focusWidget(), "3");
    EXPECT_EQ(control.label()->displayText(), "1a~23");
    EXPECT_FALSE(control.label()->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(Text, EachLinkHasItsOwnPlace)
{
    auto& field = place(new ZVClickTextFeild, {10, 10, 90, 20});
    field.setString("晚风&夏日来信很长&海");
    const auto rects = ZVClickTextFeild::linkRects(field.links(), field.font(), field.size());
    // Three names but two places: the third has no room left. The second is cut at the field's
    // last pixel, 89 for a width of 90.
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[1].right(), 89);

    pointer::moveTo(field, rects[1].center());
    EXPECT_EQ(field.highlightedLink(), 1);
    // Four pixels past the first link lies the gap between the two, which belongs to neither.
    EXPECT_EQ(field.linkMouseDown(rects[0].topRight() + QPoint(4, 4)), std::nullopt);
    EXPECT_EQ(field.linkMouseDown(rects[1].center()), "夏日来信很长");
    EXPECT_EQ(field.highlightedLink(), -1);
}

TEST_F(Text, TheMarqueeRestsSlidesAndRestsAgain)
{
    auto& field = place(new MPScrollingTextField, {10, 10, 100, 20});
    const QString text = QString("长").repeated(10); // 130 wide, so 180 to go at 20 a second
    field.setStringValue(text);
    clock.advance(1990ms);
    EXPECT_FALSE(field.isScrolling());
    // Setting the same text again must not restart the rest. Sliding begins at 2 s, so at 5 s it
    // has gone 3 x 20 = 60.
    field.setStringValue(text);
    clock.advance(3010ms);
    EXPECT_NEAR(field.shift(), 60, 0.5);

    // The 180 take nine seconds and end at 11 s. At 14.9 s the text still rests, and at 15.1 s it
    // is moving again.
    clock.advance(6s + 3900ms);
    EXPECT_FALSE(field.isScrolling());
    clock.advance(200ms);
    EXPECT_TRUE(field.isScrolling());
    field.hide();
    EXPECT_FALSE(field.isScrolling());
}

TEST_F(Text, ATextThatFitsIsNotScrolledForItsPredecessor)
{
    auto& field = place(new MPScrollingTextField, {10, 10, 100, 20});
    field.setStringValue(QString("长").repeated(10));
    clock.advance(1s);
    field.setStringValue("短");
    // The first text would have begun to slide at 2 s; at 3 s nothing may move, so its pending
    // start has to be dropped.
    clock.advance(2s);
    EXPECT_FALSE(field.isScrolling());
}

TEST_F(Text, CategoryLabelsFollowTheOneThatWasClicked)
{
    auto& pop = place(new ZVSelectTextField("流行"), {10, 10, 60, 20});
    auto& folk = place(new ZVSelectTextField("民谣"), {110, 10, 60, 20});
    auto& paleFolk = place(new ZVSelectTextField("民谣", Qt::white), {210, 10, 60, 20});
    const QSignalSpy folkClicks(&folk, &ZVSelectTextField::clicked);
    pointer::click(pop);
    // The white label leaves pop selected, and a later click on folk leaves the white one
    // selected: labels of different colours do not unselect each other.
    pointer::click(paleFolk);
    EXPECT_TRUE(pop.selected());

    pointer::click(folk);
    // Already selected, so this second click sends no signal and the count stays at 1.
    pointer::click(folk);
    EXPECT_FALSE(pop.selected());
    EXPECT_TRUE(folk.selected() && paleFolk.selected());
    EXPECT_EQ(folkClicks.size(), 1);
}

} // namespace
