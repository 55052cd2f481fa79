/*
 * Plays queued songs while standing in for the desktop's notification service, then checks which
 * banners are listed and what a click on one does. Notify calls arrive in handleMessage, which
 * records the text under an id together with the latest actions. The tests read that record
 * through lists, and answer through click with a key from keyOf. Banner and click both cross the
 * session bus, so results are waited for.
 */
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/shell/notifications/ZVNotificationCenter.h"
#include "platform/session/SessionBus.h"
#include "tests/app/playback/PlaybackFixture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";

/// The desktop's side of the bus, on a connection of its own.
class NotificationService : public QDBusVirtualObject {
public:
    // The path is registered before the name, so whoever sees the name finds an object behind it.
    // If the path fails, && leaves the name unclaimed and the expectation reports it.
    NotificationService() { EXPECT_TRUE(bus_.registerVirtualObject(kPath, this) && bus_.registerService(kService)); }
    ~NotificationService() override { QDBusConnection::disconnectFromBus(bus_.name()); }

    /// Waits until exactly these banners are listed, each as "title|body".
    [[nodiscard]] bool lists(const QStringList& banners) const
    {
        // values() comes in ascending id order, so the expected banners go from oldest id to
        // newest. An empty list waits until no banner is left.
        return test::waitUntil([&] { return listed_.values() == banners; });
    }

    void click(const QString& key, uint id)
    {
        bus_.send(QDBusMessage::createSignal(kPath, kService, "ActionInvoked") << id << key);
    }

    // Actions travel as one flat list of key, title, key, title, so the key stands one place
    // before its title: a title at index 1 has its key at 0. For an unknown title indexOf gives
    // -1, and value(-2) yields an empty string.
    QString keyOf(const QString& title) const { return actions_.value(actions_.indexOf(title) - 1); }

    uint lastId = 0;

private:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection&) override
    {
        const QVariantList arguments = call.arguments();
        // Any call but Notify is taken as a request to close the banner whose id comes first.
        // Without arguments that id is 0, which no banner has, since the first one gets 1.
        if (call.member() != "Notify") {
            listed_.remove(arguments.value(0).toUInt());
            return bus_.send(call.createReply());
        }
        // A non-zero second argument names a banner to replace: its id is kept and lastId does not
        // move. Zero asks for a new banner.
        const uint id = arguments[1].toUInt() != 0 ? arguments[1].toUInt() : ++lastId;
        listed_[id] = arguments[3].toString() + u'|' + arguments[4].toString();
        actions_ = arguments[5].toStringList();
        return bus_.send(call.createReply(id));
    }

    QDBusConnection bus_ = zv::connectToSessionBus("desktop");
    QMap<uint, QString> listed_;
    QStringList actions_;
};

class SongNotifications : public test::PlaybackFixture {
protected:
    SongNotifications() { queueFiles(3); }

    NotificationService banners;
    ZVNotificationCenter& centre = ZVNotificationCenter::shareNotificationCenter();
};

TEST_F(SongNotifications, OnlyTheLastSongIsListedAndItsButtonSkips)
{
    const QSignalSpy activations(&centre, &ZVNotificationCenter::activateApplication);
    test::player().playItemIndex(0, true);
    test::player().playItemIndex(1, true);
    test::queue().currentMediaItem()->setArtist("<b>R&B");
    centre.pushUserNotification();
    ASSERT_TRUE(banners.lists({"歌2|&lt;b&gt;R&amp;B"}));

    // This id was never given out, so the click must do nothing. It goes out before the real one,
    // so a wrong skip would already have happened when the next click is handled.
    banners.click(banners.keyOf("跳过"), banners.lastId + 1); // another program's banner
    banners.click(banners.keyOf("跳过"), banners.lastId);
    ASSERT_TRUE(banners.lists({"歌3|歌手"}));
    EXPECT_TRUE(speakers.hear(3000));
    EXPECT_TRUE(activations.isEmpty());

    // The key "default" stands for the banner itself: it brings the application forward and leaves
    // song 3 current.
    banners.click("default", banners.lastId);
    EXPECT_TRUE(test::waitUntil([&] { return activations.size() == 1; }));
    EXPECT_EQ(test::currentId(), 3);
}

TEST_F(SongNotifications, NoneShowsWhenSwitchedOffOrWhileAWindowHasTheKeyboard)
{
    auto& settings = ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
    test::player().playItemIndex(0, true);
    settings.setIsShowNotification(false);
    test::player().playItemIndex(1, true);
    // Hearing song 2 first proves the change has happened; otherwise song 1's banner would be
    // found simply because nothing had changed yet.
    ASSERT_TRUE(speakers.hear(2000));
    EXPECT_TRUE(banners.lists({"歌1|歌手"}));

    settings.setIsShowNotification(true);
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    test::player().playItemIndex(2, true);
    // Waiting for an empty list asks for more than no new banner: the one left from song 1 has to
    // be withdrawn as well.
    EXPECT_TRUE(banners.lists({}));
}

} // namespace
