#include "comm/appinfo/CAppInfo.h"
#include "comm/config/CRuntimeConfig.h"
#include "comm/files/FileHelpers.h"
#include "tests/ZVCloud/src/comm/config/ServerConfigFile.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"

namespace {

QString storedSyncInterval()
{
    return CRuntimeConfig::GetInstance().GetValue(CRuntimeConfig::kCloudSyncTimeKey);
}

} // namespace

TEST(CIniFile, ReadsWithTheServicesQuirks)
{
    const std::pair<QByteArray, CIniFile::Sections> cases[] = {
        {"x=0\n[a]\nk = 1 \nb=YES\n\nc=2\n[u]\nd=no", {{"a", {{"k", "1"}, {"b", "true"}}}, {"u", {{"d", "false"}}}}},
        {"[a]\nurl=x[1]\nk=v", {{"a", {}}, {"1", {{"k", "v"}}}}},
        {"[ a ]\r\nk=yes\r\n", {{" a ", {{"k", "yes\r"}}}}},
        {"[a]\nk=1\n[a]\n;j=2\nempty=\nbad=\xFF\n", {{"a", {{";j", "2"}}}}},
    };
    const QString path = test::Home::current().path("a.ini");
    EXPECT_FALSE(CIniFile::ReadToDictionary(path));
    for (const auto& [text, sections] : cases) {
        ASSERT_TRUE(zv::writeFileAtomically(path, text));
        EXPECT_EQ(CIniFile::ReadToDictionary(path), sections) << text.data();
    }
}

TEST(CIniFile, KeepsTheFirstValueAndSavesSectionsInTheirOrder)
{
    CIniFile ini;
    ini.SetValue("0x1A", "n", "z");
    ini.SetSection("a", {{"on", "yes"}});
    ini.SetSection("z", {{"n", "2"}, {"m", "3"}});
    EXPECT_EQ(ini.GetInt("n", "z"), 26);
    EXPECT_EQ(ini.GetBool("on", "a"), true);

    const QString path = test::Home::current().path("a.ini");
    ASSERT_TRUE(ini.SaveFile(path));
    EXPECT_EQ(zv::readFile(path), "[z]\nm=3\nn=0x1A\n[a]\non=yes\n");
}

TEST(CServerConfig, AFileOverlaysTheDefaults)
{
    const CServerConfig& config = CServerConfig::GetInstance();
    EXPECT_FALSE(config.IsLoaded());
    EXPECT_TRUE(config.IsVipTurnOn());
    EXPECT_TRUE(config.IsMusicFeeOn());
    EXPECT_EQ(storedSyncInterval(), "300");

    test::configureServer("MacAppStoreReview=YES\nAliPay=maybe\nP2P_x=1\n[update]\nforce=true\n[other]\nverstr=9");
    EXPECT_TRUE(config.IsLoaded());
    EXPECT_FALSE(config.IsVipTurnOn()) << "any file brings the key's default into force";
    EXPECT_FALSE(config.IsMusicFeeOn());
    EXPECT_TRUE(config.IsAliPay());
    EXPECT_FALSE(config.IsForceUpdate());
    EXPECT_EQ(config.GetUpdateSection()["force"], "true");
    EXPECT_TRUE(config.GetVersionText().isNull());
    EXPECT_EQ(config.GetP2PValues(), (CServerConfig::Entries{{"P2P_x", "1"}}));
}

TEST(CServerConfig, TheSyncThreadNeverSeesAnIntervalThatSpins)
{
    for (const QByteArray seconds : {"0", "5", "-1", "soon"}) {
        test::configureServer("cloud_syn_timer=" + seconds);
        EXPECT_EQ(storedSyncInterval(), "15") << seconds.data();
    }
    test::configureServer("cloud_syn_timer=40");
    test::configureServer("cloud_syn_timer=");
    EXPECT_EQ(storedSyncInterval(), "40") << "an empty value names no interval";
    EXPECT_EQ(CServerConfig::GetInstance().GetSyncInterval(), 40U);
}

TEST(CServerConfig, TheFileServesForOneDay)
{
    test::configureServer("verstr=2.0");
    const QDateTime written = *GetFileModificationDate(CServerConfig::GetConfigFilePath());
    test::ManualClock clock;
    for (const auto& [age, version] : {std::pair{86399, "2.0"}, {86400, ""}}) {
        clock.setNow(written.addSecs(age));
        test::restartClient();
        EXPECT_EQ(CServerConfig::GetInstance().GetVersionText(), version);
    }
}

TEST(CServerConfig, OnlyASecondParseForcesARating)
{
    test::configureServer("evaluate_force=true\nevaluate_basecount=4");
    EXPECT_EQ(CAppInfo::GetInstance().GetEvaluateBaseCount(), 4);
    EXPECT_FALSE(CAppInfo::GetInstance().GetEvaluateForce());
    CServerConfig::ReloadShared();
    EXPECT_TRUE(CAppInfo::GetInstance().GetEvaluateForce());
}
