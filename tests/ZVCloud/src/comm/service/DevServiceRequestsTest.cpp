#include "comm/appinfo/CAppInfo.h"
#include "comm/service/ZVConfigRequest.h"
#include "comm/service/ZVFeedbackRequest.h"
#include "tests/support/DevService.h"
#include "tests/support/Inbox.h"

namespace {

TEST(DevServiceRequests, TheServiceReadsEncipheredQueriesAndTheirBodies)
{
    const test::DevService service;
    CAppInfo::GetInstance();
    test::Inbox<OnCompleteParam> configuration, feedback;
    std::make_shared<ZVFeedbackRequest>(feedback.callback(), "prod=p feedback=fine", "a b&c")->sendRequest();
    std::make_shared<ZVConfigRequest>(configuration.callback())->sendRequest();

    EXPECT_FALSE(feedback.next().error);
    EXPECT_TRUE(QByteArray::fromBase64(configuration.next().data).contains("appStoreReview"));
    const auto seen = service.requests("type=feedback");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].params["phonenum"], "a b&c");
    EXPECT_EQ(seen[0].params["uuid"], GetAppUserUuid());
    EXPECT_EQ(seen[0].body, "prod=p feedback=fine");
}

TEST(DevServiceRequests, AFaultIsReportedOnceAndNeverRetried)
{
    using Kind = test::Fault::Kind;
    test::DevService service;
    CAppInfo::GetInstance();
    for (const Kind kind : {Kind::Fail, Kind::Drop, Kind::Cut}) {
        service.clearRequests();
        service.addFault({.match = "getconfig", .kind = kind, .times = 1});
        test::Inbox<OnCompleteParam> inbox;
        std::make_shared<ZVConfigRequest>(inbox.callback())->sendRequest();

        const OnCompleteParam result = inbox.next();
        EXPECT_TRUE(result.error && result.data.isEmpty());
        EXPECT_EQ(inbox.count(), 1);
        EXPECT_EQ(service.requests("getconfig").size(), 1);
    }
}

} // namespace
