#include "business/BusinessConfig.h"

#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace test;

TEST(BusinessConfigTest, EachIsFetchedOnceInTwoHoursAndOnlyAGoodReplyIsKept)
{
    DevService service;
    ManualClock clock;
    const auto fetchUntil = [](const std::function<bool()>& done) {
        return waitUntil([&] {
            BusinessConfig::getInstance().getBusinessConfig();
            BusinessPopupViewConfig::instance().getBusinessPopupViewConfig();
            BusinessRequestManager::shareManager().updateCacheInfo();
            return done();
        });
    };
    ASSERT_TRUE(fetchUntil([] {
        return !BusinessConfig::getInstance().content().isEmpty() &&
               !BusinessPopupViewConfig::instance().content().isEmpty() &&
               !BusinessRequestManager::shareManager().content().isEmpty();
    }));
    EXPECT_EQ(service.requests("MobileAdServer/").size(), 3);

    restartClient();
    clock.advance(7200s);
    BusinessPopupViewConfig::instance().getBusinessPopupViewConfig();

    service.addFault({.match = "getMotor", .kind = Fault::Kind::Reply, .times = 1, .body = "<html>"});
    service.addFault({.match = "getMotor", .kind = Fault::Kind::Reply, .times = 1, .body = R"({"edition":2})"});
    clock.advance(1s);
    EXPECT_TRUE(waitUntil([] {
        BusinessConfig::getInstance().getBusinessConfig();
        EXPECT_FALSE(BusinessConfig::getInstance().content().isEmpty());
        return BusinessConfig::getInstance().content().contains("edition");
    }));
    EXPECT_EQ(service.requests("getMotor").size(), 3);
    EXPECT_EQ(service.requests("getGxhPopup").size(), 1);
}

} // namespace
