#include "app/foundation/Alert.h"
#include "app/foundation/ClickGuard.h"
#include "app/foundation/Geometry.h"
#include "app/foundation/KeychainAdapter.h"
#include "app/foundation/SafeCollections.h"
#include "app/foundation/TextCleaner.h"
#include "app/foundation/TextMetrics.h"
#include "platform/Dispatch.h"
#include "tests/support/ManualClock.h"

#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

TEST(TextCleaner, DecodesEntitiesOnceAndLeavesOrdinaryTextAlone)
{
    const std::pair<QString, QString> cases[] = {
        {"R&amp;B&nbsp;&apos;s &#x1F600;&#27468;&eacute;", "R&B 's 😀歌é"},
        {"&amp;lt;", "&lt;"},
        {R"(a\r\nb)", "ab"},
    };
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(zv::cleanText(text), cleaned);
    for (const QString text : {"pop/rock /new", "R&B;  <b>AT&T</b>\n", "&#0;&#99999999;&#xD800;", R"(\(^o^)/)"})
        EXPECT_EQ(zv::cleanText(text), text);
}

TEST(ClickGuard, ARefusedClickAlsoRestartsTheInterval)
{
    test::ManualClock clock;
    for (const auto& [pause, accepted] : {std::pair{0ms, true}, {200ms, false}, {200ms, false}, {400ms, true}}) {
        clock.advance(pause);
        EXPECT_EQ(checkClickInterval(), accepted);
    }
}

TEST(Alert, OnlyTheFirstButtonConfirms)
{
    const auto answer = [](const std::function<void(QWidget*)>& action) {
        zv::postToMain([&] { action(QApplication::activeModalWidget()); });
        return showAlert("删除歌单", "确定要删除“<b>夜跑</b>”吗？歌单中的歌曲不会从已下载的音乐中移除。", "删除",
                         "取消");
    };
    const auto click = [](const char* name) {
        return [name](QWidget* alert) { alert->findChild<QPushButton*>(name)->click(); };
    };
    EXPECT_EQ(answer(click("alertFirstButton")), AlertResponse::FirstButton);
    EXPECT_EQ(answer(click("alertSecondButton")), AlertResponse::SecondButton);
    EXPECT_EQ(answer([](QWidget* alert) { QTest::keyClick(alert, Qt::Key_Escape); }), AlertResponse::SecondButton);
}

TEST(SafeCollections, AnIndexOutOfRangeGivesNothing)
{
    const QList list{5, 6, 7};
    EXPECT_EQ(*zv::elementAt(list, 2), 7);
    EXPECT_EQ(zv::elementAt(list, 3), nullptr);
    EXPECT_EQ(zv::elementAt(list, -1), nullptr);
    EXPECT_EQ(zv::elementsAt(list, {2, 0}), (QList{7, 5}));
    EXPECT_FALSE(zv::elementsAt(list, {0, 3}));
}

TEST(SafeCollections, RandomSelectionEndsDespiteDuplicates)
{
    const QList list{1, 1, 1, 2};
    EXPECT_THAT(randomSelectionWithCount(list, 2).value(), testing::UnorderedElementsAre(1, 2));
    EXPECT_FALSE(randomSelectionWithCount(list, 3));
    EXPECT_EQ(randomSelectionWithCount(list, 4), list);
}

TEST(TextMetrics, WrapsWithinTheGivenRoom)
{
    const QFont font;
    const QString text(20, u'歌');
    const QSizeF line = sizeWithFont(text, font);
    EXPECT_EQ(sizeConstrainToSize(text, {line.width(), 1000}, font), line);
    EXPECT_EQ(sizeConstrainToSize(text, {line.width() * 0.6, 1000}, font).height(), 2 * line.height());
    EXPECT_EQ(heightWithFont(text, font, 4, line.width() * 0.6), 2 * line.height() + 4);
    EXPECT_EQ(sizeWithFont(text, font, 50, LineBreakMode::TruncateTail), QSizeF(50, line.height()));
}

TEST(Geometry, PlacesFromTheTopDown)
{
    const QRectF outer(10, 10, 100, 100);
    EXPECT_EQ(RectCenterSize(10, 20, outer), QRectF(55, 50, 10, 20));
    EXPECT_EQ(RectTopCenterSize(10, 20, 5, outer), QRectF(55, 15, 10, 20));
    EXPECT_EQ(RectCenterYAtMaxX(10, 20, 5, outer), QRectF(95, 50, 10, 20));
}

TEST(KeychainAdapter, KeepsAValueUntilItIsDeleted)
{
    const QVariant value = QVariantMap{{"token", "令牌"}};
    KeychainAdapter::save("key", value);
    EXPECT_EQ(KeychainAdapter::load("key"), value);
    KeychainAdapter::deleteService("key");
    EXPECT_FALSE(KeychainAdapter::load("key"));
}
