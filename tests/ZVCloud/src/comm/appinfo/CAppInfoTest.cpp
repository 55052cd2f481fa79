#include "comm/appinfo/CAppInfo.h"

#include "comm/config/CRuntimeConfig.h"
#include "comm/files/FileHelpers.h"
#include "platform/PropertyList.h"
#include "platform/Secrets.h"
#include "platform/UserDefaults.h"
#include "tests/ZVCloud/src/comm/config/ServerConfigFile.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

CAppInfo& restarted()
{
    test::restartClient();
    return CAppInfo::GetInstance();
}

void write(const QString& path, const QByteArray& content = "x")
{
    ASSERT_TRUE(zv::writeFileAtomically(path, content));
}

class AppInfo : public testing::Test {
protected:
    const AppFolders folders{zv::cachesFolder()};
};

} // namespace

TEST_F(AppInfo, AFirstStartMakesTheTreeAndItsFiles)
{
    EXPECT_EQ(BuildAppDeviceQuery(), "");
    EXPECT_TRUE(GetAppMobiUrl().endsWith("/mobi.s?f=zeva&q="));

    const CAppInfo& info = CAppInfo::GetInstance();
    for (const QString& folder : {folders.lyricDir, folders.musicLibDir, folders.mvDir, folders.cacheMusicDir})
        EXPECT_TRUE(PathExistsAs(folder, true)) << qPrintable(folder);
    EXPECT_FALSE(QFile::exists(folders.oldLyricDir));

    EXPECT_THAT(info.GetUserUuid().toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(zv::readFile(folders.documentDir + "/zvplayer.conf"), "UUID=" + info.GetUserUuid().toUtf8());
    EXPECT_EQ(zv::readFile(folders.cacheTempDir + "/version.data")->size(), 8);
    EXPECT_EQ(zv::plist::read(folders.documentDir + "/config.plist")->toMap().value("HostTestEnabled"), false);
    EXPECT_EQ(CRuntimeConfig::GetInstance().GetDbPath(), folders.documentDir + "/cloud.db");
    EXPECT_THAT(BuildAppUserQuery("7&x").toStdString(),
                testing::MatchesRegex("user=[0-9a-f]{32}&idfa=&openudid=[0-9a-f]+&uuid=[0-9a-f]{32}&prod=zvplayer_"
                                      "linux_[0-9.]+&corp=zeva&source=[^&]+&uid=7%26x&vipver=[^&]+"));
}

TEST_F(AppInfo, TheUuidSurvivesTheLossOfEitherCopy)
{
    const QString uuid = CAppInfo::GetInstance().GetUserUuid();
    zv::UserDefaults::standard().remove("com.zeva.ZevaOrbit.uuid");
    EXPECT_EQ(restarted().GetUserUuid(), uuid);

    QFile::remove(folders.documentDir + "/zvplayer.conf");
    EXPECT_EQ(restarted().GetUserUuid(), uuid);

    zv::UserDefaults::standard().remove("com.zeva.ZevaOrbit.uuid");
    EXPECT_NE(restarted().GetUserUuid(), uuid);
}

TEST_F(AppInfo, MovesOldFoldersOnceAndClearsUnclaimedScratchFiles)
{
    write(folders.oldLyricDir + "/a.lrc");
    write(folders.cacheTempDir + "/stale");
    CAppInfo::GetInstance();
    EXPECT_TRUE(QFile::exists(folders.lyricDir + "/a.lrc"));
    EXPECT_FALSE(QFile::exists(folders.cacheTempDir + "/stale"));

    write(folders.oldLyricDir + "/b.lrc");
    write(folders.cacheTempDir + "/fresh");
    restarted();
    EXPECT_FALSE(QFile::exists(folders.lyricDir + "/b.lrc"));
    EXPECT_TRUE(QFile::exists(folders.cacheTempDir + "/fresh"));
}

TEST_F(AppInfo, OnlyTheUserMayEnterTheClientsFolders)
{
    const QString own[] = {zv::settingsFolder(), zv::dataFolder(), zv::cachesFolder(), folders.documentDir,
                           folders.cacheDir};
    const auto mode = [](const QString& folder) {
        struct stat status {};
        return ::stat(QFile::encodeName(folder).constData(), &status) == 0 ? status.st_mode & 0777 : 0U;
    };
    CAppInfo::GetInstance();
    for (const QString& folder : own)
        EXPECT_EQ(mode(folder), 0700U) << "made open: " << qPrintable(folder);

    // An earlier version left them open.
    for (const QString& folder : own)
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    restarted();
    for (const QString& folder : own)
        EXPECT_EQ(mode(folder), 0700U) << "left open: " << qPrintable(folder);
}

TEST_F(AppInfo, TestSwitchesRedirectTheServers)
{
    const QString path = folders.documentDir + "/config.plist";
    ASSERT_TRUE(zv::plist::write(path, QVariantMap{{"HostTestEnabled", true},
                                                   {"HostTestIP", "127.0.0.2:9"},
                                                   {"PicHostTestEnabled", true},
                                                   {"PicHostTestIP", "127.0.0.3"}}));
    EXPECT_EQ(restarted().GetPicServerUrl(), "http://127.0.0.3/pic.web?");
    EXPECT_EQ(GetAppMobiUrl2(), "http://127.0.0.2:9/mobi.s?f=zeva&q=");

    write(path, "garbage");
    EXPECT_EQ(restarted().GetMobiUrl(), ServerUrls::builtIn().mobiUrl);
}

TEST_F(AppInfo, ProtectsFilesOncePerVersionWhenTheServerAsks)
{
    const QString file = folders.lyricDir + "/a.lrc";
    const auto staysOpenOverARestart = [&] {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadOther);
        restarted();
        return QFile::permissions(file).testFlag(QFile::ReadOther);
    };
    write(file);
    EXPECT_TRUE(staysOpenOverARestart());
    test::configureServer("CheckAllFilePermissions=true");
    EXPECT_FALSE(staysOpenOverARestart());
    EXPECT_TRUE(staysOpenOverARestart());
}

TEST_F(AppInfo, OnlyAnUpgradedDatabaseCostsTheBigPictures)
{
    const QString picture = folders.bigArtistPicDir + "/1.jpg";
    write(picture);
    CAppInfo::GetInstance().OpenCoreDatabase([] { return 1002; });
    EXPECT_TRUE(QFile::exists(picture));
    CAppInfo::GetInstance().OpenCoreDatabase([] { return 1001; });
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_TRUE(PathExistsAs(folders.bigArtistPicDir, true));
}

TEST_F(AppInfo, SettingsAreStoredAsTextButThePasswordIsNot)
{
    CAppInfo& info = CAppInfo::GetInstance();
    info.SetAutoLogin(false);
    info.SetPlayingProgress(42);
    info.SetPassWord("s3cret");
    EXPECT_EQ(zv::Secrets::instance().read("PassWord"), "s3cret");

    EXPECT_TRUE(restarted().GetAutoLogin());
    EXPECT_EQ(CAppInfo::GetInstance().GetPlayingProgress(), 42);
    EXPECT_EQ(zv::UserDefaults::standard().value("AutoLogin"), QVariant("0"));
    EXPECT_FALSE(zv::readFile(zv::settingsFolder() + "/defaults.plist")->contains("s3cret"));
}

TEST_F(AppInfo, TakesTheClientAddressFromAGoodReplyOnly)
{
    CAppInfo& info = CAppInfo::GetInstance();
    EXPECT_TRUE(info.ParseIpInfo(0, "IP=1.2.3.4\r\nip=0\r\nDOMAIN=北京\r\n"));
    EXPECT_FALSE(info.ParseIpInfo(1, "IP=5.6.7.8\r\n"));
    EXPECT_TRUE(info.ParseIpInfo(0, "X=\r\nIP=5.6.7.8\r\n"));
    EXPECT_TRUE(info.ParseIpInfo(0, QString(64, 'k') + "=1\r\nIP=5.6.7.8\r\n"));
    EXPECT_EQ(info.GetClientIp(), "1.2.3.4");
    EXPECT_EQ(info.GetClientDomain(), "北京");

    EXPECT_TRUE(info.ParseIpInfo(0, "IP=5.6.7.8\r\r\nDOMAIN=" + QString(100, u'沪') + "\n"));
    EXPECT_EQ(info.GetClientIp(), "5.6.7.8");
    EXPECT_EQ(info.GetClientDomain(), QString(85, u'沪'));
}

TEST_F(AppInfo, ACountdownThatRanOutStaysOutWhenTheClockIsSetBack)
{
    test::ManualClock clock;
    CAppInfo& info = CAppInfo::GetInstance();
    const QDateTime start = zv::Clock::now();
    info.StartCountdown(60);
    clock.setNow(start.addSecs(15));
    EXPECT_EQ(info.GetCountdownRemaining(), 45);
    clock.setNow(start.addSecs(60));
    EXPECT_EQ(info.GetCountdownRemaining(), 0);
    clock.setNow(start.addSecs(30));
    EXPECT_EQ(info.GetCountdownRemaining(), 0);
}
