#include "comm/statistics/LogManager.h"

#include "comm/request/RequestIdentity.h"
#include "comm/statistics/ClientFileLogger.h"
#include "platform/Reachability.h"
#include "tests/ZVCloud/src/comm/config/ServerConfigFile.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using enum StatisticsAct;
using testing::MatchesRegex;

namespace {

LogManager& startedLog()
{
    LogManager::GetInstance().Start();
    return LogManager::GetInstance();
}

} // namespace

TEST(StatisticsFilter, FollowsTheServerConfiguration)
{
    struct Case {
        QByteArray configuration;
        StatisticsAct act;
        int subError;
        bool accepted;
    };
    const Case cases[] = {
        {"", None, 0, false},
        {"", AppStart, 0, true},
        {"", SysFeedback, 0, true},
        {"", OldCrash, 99, true},
        {"", RecommPage, 3, false},
        {"RECOMMPAGE=0", RecommPage, 3, true},
        {"", RecommPage, 98, true},
        {"LOGIN=1", Login, 0, false},
        {"LOGIN=1\nEnableDebugLog=true", Login, 0, true},
        {"EnableDebugLog=true", Push, 0, false},
        {"EnableDebugLog=true\nHSY_LOG_PERCENT=100", Push, 0, true},
        {"DepLogPercent=0", MyChannel, 0, false},
        {"DepLogPercent=100", MyChannel, 0, true},
        {"", FavorMusic, 0, true},
        {"EnableRCLog=false", FavorMusic, 0, false},
    };
    for (const Case& c : cases) {
        test::restartClient();
        QFile::remove(CServerConfig::GetConfigFilePath());
        test::restartClient();
        test::configureServer(c.configuration);
        EXPECT_EQ(StatisticsFilter({}).ShouldLog(c.act, c.subError, true), c.accepted)
            << qPrintable(LogManager::GetActName(c.act)) << " with " << c.configuration.data();
    }
}

TEST(LogManager, TheServiceDecodesEachKindOfLine)
{
    const test::DevService service;
    test::configureServer("DepLogPercent=100\nCompressLog=true");
    RequestIdentity::shared().setSource(RequestIdentity::Field::RecommendId, [] { return "77"; });
    const std::string header = "PROD:zvplayer\\|VER:[0-9.]+\\|PLAT:linux\\|FROM:[^|]+\\|SRC:[^|]+\\|\\{[^|]+\\}\\|U:"
                               "77\\|UUID:[0-9a-f]{32}\\|IDFA:\\|UI:\\|DEV:[^|]*\\|JAILB:0\\|OSV:[0-9.]+";

    EXPECT_TRUE(startedLog().LogAndWait({}, PlayMusic, 0, true, {}, {}, "|NA:歌 %1"));
    EXPECT_TRUE(startedLog().LogAndWait("http://127.0.0.1/", RecommPage, SubError::kTimeout, true, "a|b:c\nd", {}, ""));
    EXPECT_TRUE(startedLog().LogFeature(MyChannel, 0, "_X", true, "|N:1"));
    ASSERT_TRUE(test::waitUntil([&] { return service.statistics().size() == 3; }));

    const QStringList lines = service.statistics();
    EXPECT_THAT(lines[0].toStdString(),
                MatchesRegex("2<ACT:PLAY_MUSIC\\|REALTIME:1\\|" + header + "\\|PU:77\\|DEP:1\\|NA:歌 %1\\|DES:NONE>"));
    EXPECT_THAT(
        lines[1].toStdString(),
        MatchesRegex("2<ACT:ERROR_LOG\\|ERR:RECOMMPAGETO\\|SUBERR:98\\|REALTIME:1\\|" + header +
                     "\\|CT:[-0-9 "
                     ":.]{23}\\|CIP:\\|SIP:127.0.0.1:0\\|PU:77\\|DEP:1\\|SERVER:http://127.0.0.1/\\|DES:a\\$b\\$c d>"));
    EXPECT_THAT(lines[2].toStdString(), MatchesRegex("2<ACT:FEATURE_LOG\\|FEATURE:MYCHANNEL_X\\|REALTIME:1\\|" +
                                                     header + "\\|PU:77\\|DEP:1\\|N:1>"));

    const test::SeenRequest request = service.requests("music.yl").first();
    EXPECT_EQ(request.rawQuery, "iscompress=zlip");
    EXPECT_TRUE(QByteArray::fromBase64(request.body).endsWith(QByteArray(">\0", 2)));
}

TEST(LogManager, AnErrorLimitOfNoneIsAnnouncedOnce)
{
    const test::DevService service;
    test::configureServer("MaxErrorLog=0");
    EXPECT_FALSE(startedLog().Log({}, Play, SubError::kFailed, true, {}, {}, ""));
    EXPECT_FALSE(startedLog().Log({}, Play, SubError::kFailed, true, {}, {}, ""));
    startedLog().LogAndWait({}, AppStart, 0, true, {}, {}, "");
    ASSERT_TRUE(test::waitUntil([&] { return service.statistics().size() >= 2; }));
    EXPECT_EQ(service.statistics().filter("ERR:EXLIMIT").filter("|LIMIT:0").size(), 1);
}

TEST(LogManager, AWaitingCallerIsReleasedWhateverBecomesOfTheLine)
{
    EXPECT_TRUE(startedLog().LogAndWait({}, AppStart, 0, false, {}, {}, "|stored"));
    EXPECT_TRUE(startedLog().LogAndWait({}, AppStart, 0, false, {}, {}, QString(kMaxStatisticsLine, 'x')));
    EXPECT_FALSE(startedLog().LogAndWait({}, AppStart, 0, false, {}, {}, QString(kMaxStatisticsLine + 1, 'x')));
    EXPECT_EQ(ClientFileLogger::instance().logsInMemory().size(), 1);
}

TEST(LogManager, LinesOfAnOfflineRunAreUploadedOnceInTheNext)
{
    const test::DevService service;
    test::ManualClock clock;
    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    ClientFileLogger::instance().setWriteToDiskThreshold(10, false);
    EXPECT_FALSE(startedLog().Log({}, AppStart, 0, true, {}, {}, ""));
    EXPECT_TRUE(startedLog().LogRealtimeWhenOnline(PlayMusic, "|RID:1"));
    EXPECT_TRUE(startedLog().LogRealtimeWhenOnline(PlayMusic, "|RID:22"));

    for (int run = 0; run < 2; ++run) {
        test::restartClient();
        startedLog();
        ClientFileLogger::instance().setWriteToDiskThreshold(10, false);
        clock.advance(120s);
        ASSERT_TRUE(test::waitUntil([] { return ClientFileLogger::instance().logsInMemory().isEmpty(); }));
    }
    EXPECT_EQ(service.requests("music.yl").size(), 1);
    EXPECT_EQ(service.statistics().filter("|REALTIME:0|").size(), 2);
}
