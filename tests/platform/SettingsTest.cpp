/*
 * Tests what the client keeps between runs, such as property lists, user defaults, files, device
 * identity and secrets, and also service addresses and reachability. The usual pattern is to
 * write, call test::restartClient() and read again, so that the second answer has to come from
 * storage and not from memory. Shared objects are therefore fetched anew after a restart instead
 * of being held by reference. Other tests first put a corrupt file or an obstacle in place and
 * then check both the values and the number of warnings.
 */
#include "platform/DeviceIdentity.h"
#include "platform/Files.h"
#include "platform/PropertyList.h"
#include "platform/Reachability.h"
#include "platform/Secrets.h"
#include "platform/ServiceSettings.h"
#include "platform/UserDefaults.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/LogCapture.h"

#include <QDirIterator>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>

namespace {

using testing::SizeIs;

QString defaultsPath()
{
    return zv::settingsFolder() + "/defaults.plist";
}

TEST(PropertyList, KeepsEveryTypeThroughARoundTrip)
{
    // The id is 2^53 + 1, which a double cannot hold: passing through one would give back a number
    // ending in 992. The carriage return is at risk as well, since an XML reader turns a literal
    // one into a line feed.
    const QVariant tree = QVariantMap{
        {"text <&>", " 夜曲\r\n"},
        {"blank", " "},
        {"id", qint64(9007199254740993)},
        {"volume", 0.1},
        {"list", QVariantList{true, false, QByteArray("\0\xff", 2), QVariantMap{}}},
        {"date", QDateTime::fromSecsSinceEpoch(1700000000)},
    };
    EXPECT_EQ(zv::plist::parse(zv::plist::serialize(tree)), tree);
}

TEST(PropertyList, RefusesWhatIsMalformed)
{
    // The tags balance, so only the depth is at fault; a parser that recursed once per level
    // without a limit could run out of stack here.
    const QByteArray deep = "<plist>" + QByteArray("<array>").repeated(50000) + QByteArray("</array>").repeated(50000);
    for (const QByteArray& xml :
         QByteArrayList{"", "<plist><dict><key>a</key>", "<plist><dict><key>a</key></dict></plist>",
                        "<plist><blob/></plist>", deep + "</plist>"})
        EXPECT_FALSE(zv::plist::parse(xml)) << xml.left(60).toStdString();
}

TEST(UserDefaults, SurviveARestart)
{
    const QVariantMap tips{{"volume", 0.5}, {"mode", 2}};
    zv::UserDefaults::standard().setValue("tips", tips);
    zv::UserDefaults::standard().setValue("gone", "x");
    zv::UserDefaults::standard().remove("gone");
    test::restartClient();
    EXPECT_EQ(zv::UserDefaults::standard().value("tips"), QVariant(tips));
    EXPECT_FALSE(zv::UserDefaults::standard().contains("gone"));
}

TEST(UserDefaults, ACorruptFileGivesDefaultsAndOneLogLine)
{
    ASSERT_TRUE(zv::writeFileAtomically(defaultsPath(), "<plist><dict><key>a"));
    // Capture starts before the defaults are first used in this test, so a warning given while the
    // file is read is counted.
    const test::LogCapture log;
    EXPECT_EQ(zv::UserDefaults::standard().value("a", 7), 7);
    EXPECT_THAT(log.warnings(), SizeIs(1));
}

TEST(UserDefaults, AnUnwritableFileKeepsTheValuesAndIsLoggedOnce)
{
    auto& defaults = zv::UserDefaults::standard();
    // A folder now stands where the file belongs, so no write can put a file there, whatever the
    // user's rights.
    QDir().mkpath(defaultsPath()); // stops even root
    const test::LogCapture log;
    // Both rounds fail to write, yet the value in memory has to move on to 2 while only one
    // warning is logged.
    for (const int value : {1, 2}) {
        defaults.setValue("a", value);
        defaults.synchronize();
    }
    EXPECT_EQ(defaults.value("a"), 2);
    EXPECT_THAT(log.warnings(), SizeIs(1));
}

TEST(Files, AWriterThatIsKilledLeavesAWholeFile)
{
    const QString path = test::Home::current().path("file");
    // The versions differ in both letter and length, so a truncated or mixed file equals neither.
    const QByteArray versions[] = {QByteArray(1 << 20, 'a'), QByteArray(1 << 19, 'b')};
    ASSERT_TRUE(zv::writeFileAtomically(path, versions[0]));
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        // Only the child sees 0 here, so it writes the two versions in turn until it is killed,
        // while the parent skips the loop.
        for (int i = 0; writer == 0; ++i)
            std::ignore = zv::writeFileAtomically(path, versions[i % 2]);
        // The delay grows from 0 to 9.5 ms over the rounds, so that the kill strikes at different
        // points of a write.
        usleep(round * 500);
        kill(writer, SIGKILL);
        // Once the child has been reaped it can no longer touch the file, so the read below sees a
        // settled state.
        waitpid(writer, nullptr, 0);
        const auto content = zv::readFile(path);
        ASSERT_TRUE(content == versions[0] || content == versions[1]);
    }
}

TEST(Files, SafeNamesStayInTheirFolderFitAndDiffer)
{
    EXPECT_EQ(zv::safeFileName("晚风 (Live) 100%"), "晚风 (Live) 100%");
    // Each character takes three bytes in UTF-8, so the name has 600 against the limit of 200
    // below. The two long names differ only in their last character, so plain cutting would make
    // them equal.
    const QString longName = QString("风").repeated(200);
    QSet<QString> names;
    for (const QString& text :
         QStringList{"AC/DC", "AC_DC", "../x", "..", "", "a\nb", longName + "1", longName + "2"}) {
        const QString name = zv::safeFileName(text);
        EXPECT_FALSE(name.isEmpty() || name.contains(u'/') || name.startsWith(u'.') || names.contains(name));
        // A cut through the middle of a multi-byte character would show up as this one.
        EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
        EXPECT_LE(name.toUtf8().size(), 200);
        names << name;
    }
}

TEST(ServiceSettings, OneLineMovesEveryRoleThatHasNoAddressOfItsOwn)
{
    // The line "all" serves as the base: catalogue takes it as it is, web resolves "www" against
    // it, and a missing final slash is added. The line after the semicolon is a comment. The key
    // must come back with its comma, quotes and backslash, which an INI reader such as QSettings
    // would interpret.
    ASSERT_TRUE(zv::writeFileAtomically(zv::settingsFolder() + "/service.ini",
                                        "[addresses]\r\nall = https://a.test\r\nlyrics=http://b.test/l/\r\nweb=www\r\n"
                                        "[keys]\r\n;x=1\r\nx=a,\"b\"=\\c\r\n"));
    EXPECT_EQ(zv::serviceAddress("catalogue"), "https://a.test/");
    EXPECT_EQ(zv::serviceAddress("lyrics"), "http://b.test/l/");
    EXPECT_EQ(zv::serviceAddress("web"), "https://a.test/www/");
    EXPECT_EQ(zv::serviceKey("x"), "a,\"b\"=\\c");
}

TEST(Reachability, ALoopbackServiceIsReachableUnlessForcedOtherwise)
{
    auto& reachability = zv::Reachability::instance();
    std::vector<bool> changes;
    QObject::connect(&reachability, &zv::Reachability::changed, [&] { changes.push_back(reachability.isReachable()); });
    // Forcing the same status twice signals once, and lifting the force brings the service back,
    // hence exactly false and then true.
    reachability.force(zv::Reachability::Status::NotReachable);
    reachability.force(zv::Reachability::Status::NotReachable);
    reachability.force(std::nullopt);
    EXPECT_THAT(changes, testing::ElementsAre(false, true));
}

TEST(DeviceIdentity, SurvivesARestart)
{
    const auto first = zv::DeviceIdentity::read();
    test::restartClient();
    const auto second = zv::DeviceIdentity::read();
    EXPECT_THAT(first.sharedDeviceId, SizeIs(40));
    EXPECT_EQ(first.sharedDeviceId, second.sharedDeviceId);
    EXPECT_EQ(first.platformUuid, second.platformUuid);
}

TEST(Secrets, SurviveARestartInTheKeyringAndInNoFile)
{
    const test::Desktop desktop({.keyring = true});
    zv::Secrets::instance().write("password", "hunter22");
    zv::Secrets::instance().write("token", "t");
    ASSERT_TRUE(zv::Secrets::instance().flush());
    test::restartClient();
    // There is no flush after this removal, so the restart itself has to carry it through to the
    // keyring.
    zv::Secrets::instance().remove("token");
    test::restartClient();

    EXPECT_EQ(zv::Secrets::instance().read("password"), "hunter22");
    EXPECT_EQ(zv::Secrets::instance().read("token"), std::nullopt);
    // Hidden files and subfolders are searched as well, since settings often lie in such places; a
    // file that cannot be read counts as empty.
    for (QDirIterator files(test::Home::current().path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        EXPECT_FALSE(zv::readFile(files.next()).value_or("").contains("hunter22"));
}

TEST(Secrets, AreStillStoredWhenTheKeyringHasBeenStartedAgain)
{
    test::Desktop desktop({.keyring = true});
    zv::Secrets::instance().write("password", "hunter22");
    ASSERT_TRUE(zv::Secrets::instance().flush());
    // The client is not restarted, so it has to cope with the keyring being replaced under it. The
    // changed password tells a new store from the value saved before.
    desktop.restartKeyring();
    zv::Secrets::instance().write("password", "hunter23");
    EXPECT_TRUE(zv::Secrets::instance().flush());
    test::restartClient();
    EXPECT_EQ(zv::Secrets::instance().read("password"), "hunter23");
}

TEST(Secrets, WithoutAKeyringLastUntilTheProgramEnds)
{
    zv::Secrets::instance().write("password", "hunter22");
    // The failed flush reports that nothing was stored, yet the value can still be read until the
    // restart clears the memory.
    EXPECT_FALSE(zv::Secrets::instance().flush());
    EXPECT_EQ(zv::Secrets::instance().read("password"), "hunter22");
    test::restartClient();
    EXPECT_EQ(zv::Secrets::instance().read("password"), std::nullopt);
}

} // namespace
