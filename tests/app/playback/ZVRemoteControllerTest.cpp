/*
 * Controls the player from outside with the playerctl program and reads back what the desktop is
 * told, so that both directions of the remote control run through a real client. Readings are
 * polled where a change takes time to reach the desktop. Commands are judged by the tone heard at
 * the speakers or by the player's own state, and the last test counts the signals on the session
 * bus.
 */
#include "app/playback/ZVRemoteController.h"

#include "tests/app/playback/PlaybackFixture.h"

#include <QUrl>

using namespace test;

namespace {

QString playerctl(const QStringList& arguments)
{
    return output("playerctl", arguments);
}

bool shows(const QString& format, const QString& expected)
{
    return waitUntil([&] { return playerctl({"metadata", "--format", format}) == expected; });
}

class ZVRemoteControllerTest : public PlaybackFixture {
    void SetUp() override { ZVRemoteController::shareRemoteController().setupRemoteController(); }
};

TEST_F(ZVRemoteControllerTest, TheDesktopReadsTheSong)
{
    EXPECT_TRUE(shows("{{title}}|{{status}}", "Zeva音乐|Stopped"));

    offerTune("convert_url2", "tune.flac", 1000);
    queue().setListArrayWithArray({song(100001)});
    player().playItemIndex(0, false);
    EXPECT_TRUE(shows("{{title}}|{{artist}}|{{album}}|{{mpris:length}}|{{status}}",
                      "歌100001|歌手|专辑100001|40000000|Playing"));
    ASSERT_TRUE(waitUntil([] { return !player().playSongPic().isEmpty(); }));
    EXPECT_EQ(QUrl(playerctl({"metadata", "mpris:artUrl"})).toLocalFile(), player().playSongPic());
    EXPECT_TRUE(waitUntil([] { return playerctl({"position"}).toDouble() > 0.3; }));
}

TEST_F(ZVRemoteControllerTest, TheDesktopDrivesThePlayer)
{
    queueFiles(2);
    // Repeating one song must not tie down next and previous: next still has to reach the 2000
    // tone of the second file.
    player().setPlayMode(PlayMode::Single);
    queue().setCurrentIndex(0);
    playerctl({"pause"});
    playerctl({"stop"});
    EXPECT_FALSE(player().bIsPlaying());
    // Sent twice because a second play must leave the music running and not act as a toggle.
    playerctl({"play"});
    playerctl({"play"});
    EXPECT_TRUE(speakers.hear(1000));

    // The tone tells the place: 21 seconds sounds as 1200, and 10 more, at about 31, as 1300.
    playerctl({"position", "21"});
    EXPECT_TRUE(speakers.hear(1200));
    playerctl({"position", "10+"});
    EXPECT_TRUE(speakers.hear(1300));
    const double before = player().currentTime();
    playerctl({"position", "999"});
    EXPECT_NEAR(player().currentTime(), before, 1) << "a place past the end moves nothing";
    playerctl({"next"});
    EXPECT_TRUE(speakers.hear(2000));
    playerctl({"previous"});
    EXPECT_TRUE(speakers.hear(1000));
    playerctl({"volume", "0.25"});
    EXPECT_EQ(player().volume(), 0.25);

    playerctl({"pause"});
    EXPECT_TRUE(speakers.hearSilence());
    EXPECT_EQ(playerctl({"status"}), "Paused");
    playerctl({"play-pause"});
    EXPECT_TRUE(speakers.hear(1000));
}

TEST_F(ZVRemoteControllerTest, SignalsGoOutForChangesAndNotForTicks)
{
    Process monitor("dbus-monitor", {"--session", "type=signal,member=PropertiesChanged"});
    monitor.awaitLine();
    queueFiles(1);
    player().playItemIndex(0, false);
    QByteArray seen;
    // Reading drains the monitor's output, so the pieces are gathered in one buffer that the
    // counts below can search whole.
    ASSERT_TRUE(waitUntil([&] { return (seen += monitor.readAllStandardOutput()).contains("mpris:length"); }));
    ASSERT_TRUE(waitUntil([] { return player().currentTime() > 1.5; }));
    seen += monitor.readAllStandardOutput();
    EXPECT_EQ(seen.count("\"Playing\""), 1);
    EXPECT_LE(seen.count("member=PropertiesChanged"), 6);
}

} // namespace
