#include "comm/statistics/ClientFileLogger.h"

#include "platform/PropertyList.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

ClientFileLogger& store()
{
    return ClientFileLogger::instance();
}

QStringList linesOnDisk()
{
    std::ignore = store().logsInMemory(); // lets the queue catch up
    return zv::plist::read(ClientFileLogger::logFilePath()).value_or(QVariant()).toStringList();
}

void startUpload(const test::DevService& service)
{
    store().setServerUrl(service.url("music.yl?iscompress="));
    store().sendLogAfterDelay(0s);
    ASSERT_TRUE(test::waitUntil([&] { return !service.requests("music.yl").isEmpty(); }));
}

} // namespace

TEST(ClientFileLogger, WritesWhenTheWeightReachesTheThreshold)
{
    test::ManualClock clock;
    store().setWriteToDiskThreshold(10, false);
    clock.advance(5min);
    store().log("a");
    clock.advance(30s);
    EXPECT_EQ(linesOnDisk(), QStringList());
    clock.advance(30s);
    EXPECT_EQ(linesOnDisk(), QStringList{"a"});

    for (int i = 1; i < 10; ++i)
        store().log(QByteArray::number(i));
    EXPECT_EQ(linesOnDisk().size(), 1);
    store().log("last");
    EXPECT_EQ(linesOnDisk().join(""), "last987654321a");
}

TEST(ClientFileLogger, AFailedUploadKeepsEveryLine)
{
    test::DevService service;
    const test::LogCapture log;
    service.addFault({.match = "music.yl", .kind = test::Fault::Kind::Fail});
    store().log("YQA=");
    startUpload(service);
    ASSERT_TRUE(test::waitUntil([&] { return !log.lines().filter("fail to upload log").isEmpty(); }));
    EXPECT_EQ(linesOnDisk(), QStringList{"YQA="});
}

TEST(ClientFileLogger, ALineLoggedDuringTheUploadSurvivesIt)
{
    test::DevService service;
    service.addFault({.match = "music.yl", .kind = test::Fault::Kind::Hold});
    store().log("YQA=");
    startUpload(service);
    store().log("YgA=");
    service.clearFaults();
    EXPECT_TRUE(test::waitUntil([] { return linesOnDisk() == QStringList{"YgA="}; }));
}

TEST(ClientFileLogger, QuittingDoesNotWaitForAnUpload)
{
    test::DevService service;
    service.addFault({.match = "music.yl", .kind = test::Fault::Kind::Hold});
    store().log("YQA=");
    startUpload(service);
    const auto before = std::chrono::steady_clock::now();
    test::restartClient();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 8s) << "the upload's own time-out is 10 s";
    EXPECT_EQ(store().logsInMemory(), QStringList{"YQA="});
}
