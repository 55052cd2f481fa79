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

// The service's addresses follow the scheme by which each domain's role is reached; other addresses keep theirs.
TEST(ZVHttpsHelper, MovesTheServicesAddressesToTheSchemeOfTheirRole)
{
    struct Case {
        QString address;
        QString picture;
        QString song;
    };
    const std::pair<QByteArray, std::vector<Case>> services[] = {
        {"domain=https://main.test:8443/\ndomain2=http://second.test/\n",
         {
             {"http://main.test:8080/a%2Bb.jpg?x=1+2", "https://main.test:8443/a%2Bb.jpg?x=1+2",
              "https://main.test:8443/a%2Bb.jpg?x=1+2"},
             {"http://a.pic.main.test:8080/a.jpg", "https://img.main.test/a.jpg", "https://a.pic.main.test/a.jpg"},
             {"https://pic.second.test:8443/a.mp3", "http://pic.second.test/a.mp3", "http://pic.second.test/a.mp3"},
             {"http://notmain.test:8080/a.jpg", "http://notmain.test:8080/a.jpg", "http://notmain.test:8080/a.jpg"},
             {"ftp://main.test/a.jpg", "ftp://main.test/a.jpg", "ftp://main.test/a.jpg"},
             {"no address", "no address", "no address"},
         }},
        // A numeric host has no picture hosts below it.
        {"domain=https://127.0.0.1:8443/\ndomain2=\n",
         {{"http://127.0.0.1:8720/pic/1.jpg", "https://127.0.0.1:8443/pic/1.jpg", "https://127.0.0.1:8443/pic/1.jpg"}}},
        // Over plain HTTP the service's addresses stay as they are named.
        {"domain=http://127.0.0.1:8720/\ndomain2=\n",
         {{"http://127.0.0.1:9000/pic/1.jpg", "http://127.0.0.1:9000/pic/1.jpg", "http://127.0.0.1:9000/pic/1.jpg"}}},
    };
    for (const auto& [lines, cases] : services) {
        test::restartClient();
        ASSERT_TRUE(zv::writeFileAtomically(zv::settingsFolder() + "/service.ini", "[addresses]\n" + lines));
        for (const auto& [address, picture, song] : cases) {
            EXPECT_EQ(ZVHttpsHelper::zvHttpsImageUrlStringFromUrlString(address, false), picture) << lines.data();
            EXPECT_EQ(ZVHttpsHelper::zvUrlStringFollowingServiceScheme(address), song) << lines.data();
        }
    }
    EXPECT_EQ(ZVHttpsHelper::zvHttpsImageUrlStringFromUrlString("http://notmain.test:8080/a.jpg", true),
              "http://notmain.test/a.jpg");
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
