/*
 * Opens the preferences, about and feedback windows through the application menu and uses them as
 * a listener would. Effects are checked outside the windows too: in settings after a restart, in
 * files on disk, in notifications posted, and in the requests and pages of the test service. The
 * helpers at the top find controls by name, so a renamed control breaks the tests that use it.
 */
#include "app/foundation/NotificationNames.h"
#include "app/kit/text/Label.h"
#include "comm/appinfo/CAppInfo.h"
#include "platform/Files.h"
#include "platform/image/ImageLoader.h"
#include "tests/app/playback/PlaybackFixture.h"
#include "tests/app/shell/ClientTest.h"
#include "tests/support/Browser.h"
#include "tests/support/Home.h"
#include "tests/support/SignIn.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

using Command = AppMenu::Command;
using test::control;

class AuxiliaryWindowsTest : public ClientTest {
protected:
    void choose(Command command) { controller().appMenu().action(command)->trigger(); }

    static QString text(const QString& label) { return control<zv::Label>(label).text(); }
    // Clicks near the left end and not in the middle, since a Qt check box takes no click beyond
    // its indicator and label, and the control may be wider than these.
    static void tick(const QString& box) { test::pointer::click(control(box), QPoint(8, control(box).height() / 2)); }
    static QString message() { return control<QPlainTextEdit>("txtMessage").toPlainText(); }

    /// What the pictures on disk are trimmed to, in megabytes.
    static qint64 pictureLimit() { return zv::ImageLoader::sharedImageLoader().diskLimit() >> 20; }

    static void send(const QString& message)
    {
        control<QPlainTextEdit>("txtMessage").setPlainText(message);
        test::click("btnSend");
    }
};

TEST_F(AuxiliaryWindowsTest, PreferencesAreAnnouncedOnceAndSurviveARestart)
{
    // Both recorders must exist before the first click, as they count what is posted from then on.
    const test::Posted downloadChanges(ZVDownloadAudioQualityChange), lyricChanges(ZVDesktopLyricStyleChange);
    const QStringList chosen{"codeMatrixListen0", "codeMatrixDownload3", "codeMatrixLyric1"};
    choose(Command::Preferences);
    EXPECT_EQ(text("txtSldValue"), "512M");
    EXPECT_EQ(pictureLimit(), 512);
    // Goes through the boxes twice. The second round chooses what is chosen already, so the counts
    // below must stay at one.
    for (const QString& box : chosen + chosen)
        tick(box);
    tick("btnShowNotification");
    // The right end of the slider is its maximum: 4.0G on the label, 4096 in megabytes.
    test::pointer::click(control("sldCaches"), control("sldCaches").rect().topRight());
    EXPECT_EQ(text("txtSldValue"), "4.0G");
    EXPECT_EQ(pictureLimit(), 4096);
    EXPECT_EQ(downloadChanges.size(), 1);
    EXPECT_EQ(lyricChanges.size(), 1);

    // A new client has to read everything back from storage. The numbers in the names of the boxes
    // are not the stored values: listen box 0 is stored as 1 and download box 3 as 8.
    start();
    EXPECT_EQ(settings().playbackAudioQuality(), 1);
    EXPECT_EQ(settings().downloadAudioQuality(), 8);
    EXPECT_EQ(settings().lyricStyle(), LyricStyle::InWindow);
    EXPECT_EQ(pictureLimit(), 4096);
    choose(Command::Preferences);
    for (const QString& box : chosen)
        EXPECT_TRUE(control<QAbstractButton>(box).isChecked());
    EXPECT_FALSE(control<QAbstractButton>("btnShowNotification").isChecked());
    EXPECT_EQ(text("txtSldValue"), "4.0G");
}

TEST_F(AuxiliaryWindowsTest, PreferencesFollowTheAccount)
{
    choose(Command::Preferences);
    test::click("btnLogIn");
    EXPECT_TRUE(test::appears("loginWindow"));
    EXPECT_FALSE(test::shown("preferencesWindow"));
    control("loginWindow").close();

    signIn();
    choose(Command::Preferences);
    EXPECT_EQ(text("txtUserName"), devservice::kDemoAccount.nick);
    EXPECT_EQ(control("txtUserName").toolTip(), devservice::kDemoAccount.nick);
    // Logging out asks first, so the answerer has to be in place before the click.
    const test::AlertAnswerer agree;
    test::click("btnLogOut");
    EXPECT_TRUE(test::waitUntil([] { return !settings().logIn(); }));
    choose(Command::Preferences);
    EXPECT_TRUE(test::appears("btnLogIn"));
    EXPECT_FALSE(test::shown("txtUserName"));
}

TEST_F(AuxiliaryWindowsTest, ClearingTheCacheStaysInItsFoldersAndFollowsNoLink)
{
    const AppFolders& folders = CAppInfo::GetInstance().folders();
    const QString own = test::Home::current().path("own");
    // The name with a leading dot checks that hidden files are cleared too, which a plain
    // directory listing in Qt leaves out.
    const QStringList cached{folders.cacheDir + "/a", folders.musicLibDir + "/a", folders.pictureDir + "/.a",
                             zv::cachesFolder() + "/ImageData/a", zv::ImageDiskCache().pathOf("a")};
    const QStringList kept{folders.cacheTempDir + "/a", folders.downloadDir + "/a", folders.documentDir + "/a",
                           own + "/a"};
    for (const QString& file : cached + kept)
        ASSERT_TRUE(zv::writeFileAtomically(file, "content"));
    // The lyric folder becomes a link to a folder of the user's own. A link cannot take a name in
    // use, so the real folder is removed first; clearing must then leave own/a alone.
    ASSERT_TRUE(QDir(folders.lyricDir).removeRecursively() && QFile::link(own, folders.lyricDir));

    choose(Command::Preferences);
    test::click("btnClearMemory");
    ASSERT_TRUE(test::isTold("已清除缓存"));
    for (const QString& file : cached + kept)
        EXPECT_EQ(QFile::exists(file), kept.contains(file)) << file.toStdString();
}

TEST_F(AuxiliaryWindowsTest, AboutLeadsToPagesThatExist)
{
    const test::Browser browser;
    choose(Command::About);
    EXPECT_THAT(text("txtVersion").toStdString(), testing::MatchesRegex(R"(Zeva音乐 for Linux [0-9.]+\([0-9]+\))"));
    for (const char* link : {"btnIphone", "btnIpad", "btnAndroid", "btnWP", "btnText"})
        test::click(link);
    // Collected in a set, so that two buttons leading to the same address would make the count
    // fall short of five.
    EXPECT_EQ(QSet(browser.opened.begin(), browser.opened.end()).size(), 5);
    for (const QString& address : browser.opened)
        EXPECT_EQ(service.get(address).status, 200) << address.toStdString();
}

TEST_F(AuxiliaryWindowsTest, AWindowOpenedFromTheMiniWindowBelongsToItAndStaysAboveIt)
{
    const std::pair<Command, const char*> windows[] = {{Command::Preferences, "preferencesWindow"},
                                                       {Command::About, "aboutWindow"},
                                                       {Command::Feedback, "feedbackWindow"}};
    // Each window is opened from the mini window and then from the normal one, as the parent set
    // the first time must not stick.
    for (const auto& [command, name] : windows) {
        controller().windowModes().showMiniWindow();
        QWidget* mini = controller().windowModes().currentShowTypeWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mini));
        choose(command);
        QWidget& window = test::control(name);
        EXPECT_EQ(window.windowHandle()->transientParent(), mini->windowHandle()) << name;

        window.close();
        controller().windowModes().showNormalWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&controller().window()));
        choose(command);
        // The reference from before the close is used again, which relies on closing to hide the
        // window and not to delete it.
        EXPECT_EQ(window.windowHandle()->transientParent(), nullptr) << name;
        window.close();
    }
}

TEST_F(AuxiliaryWindowsTest, ALinkWithNoBrowserToOpenItSaysSo)
{
    const QByteArray path = qgetenv("PATH");
    const QTemporaryDir noPrograms;
    // An empty folder as the whole search path leaves no program to be found. The variable belongs
    // to the process, so later tests depend on its being put back; the checks in between are
    // EXPECTs, which do not return before that line.
    qputenv("PATH", QFile::encodeName(noPrograms.path()));
    choose(Command::About);
    for (const char* link : {"btnAndroid", "btnText"}) {
        test::click(link);
        EXPECT_TRUE(test::isTold("无法打开浏览器")) << link;
    }
    qputenv("PATH", path);
}

TEST_F(AuxiliaryWindowsTest, FeedbackIsKeptUntilItHasArrived)
{
    // Fails the first sending only. The second goes out from the reopened window without typing,
    // which shows that the text and the contact were kept.
    service.addFault({.match = "type=feedback", .times = 1});
    choose(Command::Feedback);
    control<QLineEdit>("txtContact").setText(" 138 ");
    // Outer blanks are to be cut, while "%1" must survive any formatting of the request and a
    // command word within other text is plain text.
    send(" 很好 %1\n*tzbox* \n");
    EXPECT_TRUE(test::isTold("很抱歉，发送失败，谢谢您的使用，请稍候再试。"));

    choose(Command::Feedback);
    test::click("btnSend");
    EXPECT_TRUE(test::isTold("您的意见发送成功非常感谢！"));
    EXPECT_FALSE(test::shown("feedbackWindow"));
    EXPECT_THAT(service.requests("type=feedback").last().body.toStdString(),
                testing::AllOf(testing::StartsWith("prod=zvplayer"),
                               testing::EndsWith(" phonenum=138 feedback=很好 %1\n*tzbox*")));

    choose(Command::Feedback);
    EXPECT_EQ(message(), "");
}

TEST_F(AuxiliaryWindowsTest, BlanksAndCommandWordsAreNotSent)
{
    choose(Command::Feedback);
    send(" \n ");
    EXPECT_TRUE(test::isTold("请留下您的宝贵意见或建议"));
    // A command word on its own, blanks aside, is replaced in the box by the details it asks for
    // and sends nothing.
    send(" *tzbox*\n");
    EXPECT_EQ(message(), "uid:0\nsid:0");
    ASSERT_TRUE(CAppInfo::GetInstance().ParseIpInfo(0, "IP=10.0.0.1\r\nDOMAIN=北京\r\n"));
    send("*hostmap*");
    EXPECT_EQ(message(), "ip:10.0.0.1\narea:北京");

    const zvsync::CUserInfo user = test::signIn(service);
    send("*tzbox*");
    // With a user signed in, the session id shows as asterisks and not as its value.
    EXPECT_EQ(message(), "uid:" + user.uid + "\nsid:********");
    EXPECT_TRUE(service.requests("type=feedback").isEmpty());
}

} // namespace
