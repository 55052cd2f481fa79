#include "comm/coding/Digest.h"
#include "comm/network/CIpv4Address.h"
#include "comm/network/CarrierProxy.h"
#include "comm/network/NetStatus.h"
#include "comm/network/ZVHttpsHelper.h"
#include "comm/network/ZVTelephonyUtils.h"
#include "platform/Files.h"
#include "platform/Reachability.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

TEST(NetStatus, ReportsEachChangeOnce)
{
    using enum zv::Reachability::Status;
    QStringList states;
    NetStatus::Instance().addObserver([&](NetStatus::Status) { states << ZVTelephonyUtils::netState(); }, &states);
    for (const auto status : {NotReachable, Cellular, WiFi})
        zv::Reachability::instance().force(status);
    NetStatus::Instance().removeObserver(&states);
    zv::Reachability::instance().force(NotReachable);
    EXPECT_EQ(states, (QStringList{"no_net", "wifi"}));

    EXPECT_TRUE(ZVLNetWorkmsg::NetWorkStatusToMsg(zv::http::kTimedOut));
    EXPECT_FALSE(ZVLNetWorkmsg::NetWorkStatusToMsg(12345));
}

TEST(ZVHttpsHelper, RewritesOnlyTheServicesPictures)
{
    test::restartClient();
    ASSERT_TRUE(zv::writeFileAtomically(zv::settingsFolder() + "/service.ini",
                                        "[addresses]\ndomain=http://main.test/\ndomain2=http://second.test/\n"));
    const std::pair<QString, QString> cases[] = {
        {"http://pic.second.test:8080/a.jpg", "https://pic.second.test/a.jpg"},
        {"http://a.pic.main.test/a.jpg", "https://img.main.test/a.jpg"},
        {"http://notmain.test:8080/a.jpg", "http://notmain.test/a.jpg"},
        {"no address", "no address"},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(ZVHttpsHelper::zvHttpsImageUrlStringFromUrlString(address, true), expected);
}

TEST(CarrierProxy, SignsForTheTelecomProxyButNeverUsesItHere)
{
    test::ManualClock clock;
    clock.setNow(QDateTime::fromSecsSinceEpoch(1'700'000'000));
    ZVTelecomFlowServiceAgentManager::instance() = {{true, 80, 443, "", "proxy", "", "proxy"}, "139", "id", "key"};

    EXPECT_EQ(BuildTelecomProxyHeaders("http://h/p", false)["token"], digest_Md5_Str("idkeyh1700000000139"));
    EXPECT_EQ(QByteArray::fromBase64(BuildTelecomProxyHeaders("https://h/p", true)["Proxy-Authorization"]),
              "spid=id&URL=https%3A%2F%2Fh%2Fp&uid=139&timestamp=1700000000&User-Agent=iPhone&token=" +
                  digest_Md5_Str("idkeyhttps://h/p1700000000139"));

    zv::http::Request request{.url = "http://h/p"};
    EXPECT_EQ(ApplyCarrierProxy(request), Carrier::None);
    EXPECT_FALSE(ZVTelephonyUtils::isFlowFreeServiceAvailable());
}

TEST(CIpv4Address, WritesWhatItRead)
{
    EXPECT_EQ(CIpv4Address("10.0.200.4:8080").ToString(), "10.0.200.4:8080");
    EXPECT_EQ(CIpv4Address("10.0.200.4").ToString(), "10.0.200.4:0");
    EXPECT_EQ(CIpv4Address("10.0.200.4", 80).ToString(), "10.0.200.4:80");
}
