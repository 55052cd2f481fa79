#include "comm/statistics/LegacyLog.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/files/DebugLog.h"
#include "platform/Files.h"
#include "tests/support/Home.h"

#include <gtest/gtest.h>

TEST(LegacyLog, LinesReachTheDebugLogOnceItHasAPath)
{
    const QString source = CAppInfo::GetInstance().GetInstallSource();
    const QString path = test::Home::current().path("debug.txt");
    LogCloudLogout("dropped");
    SetDebugLogPath(path);
    LogCloudCommand("ADD", "{prod} {}", "7");
    LogDownSet("v", 2);
    LogActCreateList("歌单", LegacyListKind::Cloud, 1, "3G");
    LogActivate("u");
    WriteDebugLog(QString(3000, 'x'));

    const QStringList lines = QString::fromUtf8(*zv::readFile(path)).split('\n');
    ASSERT_EQ(lines.size(), 5);
    const auto message = [&](int index) { return lines[index].section("] ]: ", 1); };
    EXPECT_EQ(message(0),
              "|ACT:TT_CLOUD_COMMAND|" + GetLegacyPrefix() + "|CMD:ADD|CLOUD_LIST_NAME:{prod} {}|ZVID:7|NE:WiFi");
    EXPECT_EQ(message(1), "|ACT:TT_DOWN_SET|V:v|SRC:" + source + "|RET:2");
    EXPECT_EQ(message(2), "|ACT:TT_ACT_CREATE_LIST|LN:歌单|TYPE:云同步列表|RE:1|NE:3G");
    EXPECT_TRUE(message(3).startsWith("2%09<ACT:TT_ACTIVATE|U:u|") && message(3).endsWith("|{" + source + "}>"));
    EXPECT_EQ(lines[4].size(), 2047);
}
