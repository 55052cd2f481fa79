#include "comm/appinfo/CAppInfo.h"
#include "comm/cache/ZVUrlCacheMgr.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/coding/Digest.h"
#include "comm/netrequest/ZVNetRequestBase.h"
#include "comm/netrequest/ZVNetRequestListHelper.h"
#include "comm/transfer/ZVDownloader.h"
#include "platform/Reachability.h"
#include "platform/ServiceSettings.h"
#include "tests/ZVCloud/src/comm/netrequest/EncipheringService.h"
#include "tests/support/Inbox.h"
#include "tests/support/ManualClock.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

using namespace std::chrono_literals;
using test::Inbox;
using test::LocalServer;
using testing::MatchesRegex;

namespace {

const CipherModes kBothWays = CipherMode::EncipherQuery | CipherMode::EncipherReply;

JsonDictionaryReply ask(ZVNetRequestBase& base, const QString& url, const ZVNetRequestControlParas& control = {})
{
    Inbox<JsonDictionaryReply> inbox;
    base.startRequestSpecialUrlJsonDictionary(url, control, inbox.callback());
    return inbox.next();
}

bool transfersEnd()
{
    return test::waitUntil([] { return ZVDownloader::sharedDownloader().currentDownloadCount() == 0; });
}

TEST(NetRequest, QueryAndReplyTravelEnciphered)
{
    const LocalServer server(test::echoingEncipheredQuery(defaultCallKey()));
    ZVNetRequestBase base;
    const auto queryOf = [&](const QString& path, const ZVNetRequestControlParas& control) {
        return ask(base, server.url(path), control).json.value_or(QJsonObject())["query"].toString().toStdString();
    };

    EXPECT_THAT(queryOf("p?a=1", {.cipherMode = kBothWays, .callKey = "7 bytes", .replyKey = "9 bytes.."}),
                MatchesRegex("a=1&ntsb=[0-9]{19}&sx=[0-9a-f]{8}"));
    EXPECT_THAT(server.requests().last().target, MatchesRegex(R"(/p\?f=ip&q=[A-Za-z0-9+/]+=*)"));

    EXPECT_THAT(
        queryOf("p", {.appendCommonParas = true,
                      .lirvoSignature = true,
                      .cipherMode = kBothWays | CipherMode::EscapeCipherText,
                      .replyKey = "my8bytes",
                      .from = "mac"}),
        MatchesRegex("&ntsb=[0-9]+&time=[0-9]+&device_type=.*&app_key=.*&ver=.*&sign=[0-9a-f]{32}&sx=my8bytes"));
    EXPECT_THAT(server.requests().last().target, MatchesRegex(R"(/p\?f=mac&q=[A-Za-z0-9%]+)"));
}

TEST(NetRequest, TheSignatureIgnoresOrderCaseAndEscaping)
{
    const auto signature = [](const QString& url) {
        return ZVNetRequestHelper::Lirvo_appendCommonParas(false, url).section("&sign=", 1);
    };
    EXPECT_EQ(signature("u?a=x+y&b=~"),
              digest_Md5_Str(zv::serviceKey("karaoke") + digest_Md5_Str("a%3Dx+y%26b%3D%7E")));
    EXPECT_EQ(signature("u?B=%7e&A=X%20y"), signature("u?a=x+y&b=~"));
    EXPECT_EQ(signature("u?"), "");
}

TEST(NetRequest, RepliesAreHandedOverOnlyInTheFormAskedFor)
{
    const LocalServer array("[1]"), xml("<root a='1'/>");
    ZVNetRequestBase base;
    const JsonDictionaryReply wrongKind = ask(base, array.url());
    EXPECT_TRUE(wrongKind.success && !wrongKind.json);
    EXPECT_FALSE(ask(base, xml.url()).success);
    const JsonDictionaryReply refused = ask(base, test::refusingUrl());
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.json, (QJsonObject{{"status", zv::http::kCannotConnect}}));

    Inbox<XmlReply> documents;
    base.startRequestSpecialUrlXml(xml.url(), {}, documents.callback());
    EXPECT_EQ(documents.next().document->child("root").attribute("a").as_int(), 1);
    base.startRequestSpecialUrlXml(array.url(), {}, documents.callback());
    EXPECT_EQ(documents.next().status, XmlReply::kUnparsable);

    Inbox<CallbackParaWithData> outcomes;
    base.startRequestSpecialUrl(xml.url(), {.method = HttpMethodType::Post}, outcomes.callback());
    EXPECT_EQ(outcomes.next().err, CallbackParaWithData::kNotSent);
}

TEST(NetRequest, CancelledRequestsAreNotDelivered)
{
    const LocalServer server([](const auto& request, auto& response) { response.body = request.path + request.body; });
    Inbox<CallbackParaWithData> inbox;
    const auto client = [&](const char* path) {
        return std::make_shared<NetSrcRequestClient>(inbox.callback(), server.url(path));
    };

    ZVNetRequestListHelper list;
    list.addRequest(client("a"), &server);
    list.addRequest(client("b"), &server);
    list.addRequest(client("kept"), true, "+body", &inbox);
    list.removeRequestWithanyId(&server);
    ZVNetRequestListHelper().addRequest(client("c"));
    EXPECT_EQ(inbox.next().completeParam.data, "/kept+body");

    ZVNetRequestBase base;
    base.startRequestSpecialUrl(server.url("first"), {}, inbox.callback());
    // The first reply is already queued for the main thread when the second request replaces it.
    while (ZVDownloader::sharedDownloader().currentDownloadCount() > 0)
        std::this_thread::yield();
    base.startRequestSpecialUrl(server.url("second"), {}, inbox.callback());
    EXPECT_EQ(inbox.next().completeParam.data, "/second");
    ASSERT_TRUE(transfersEnd());
    EXPECT_EQ(inbox.count(), 2);
}

TEST(NetRequest, ARealCancelStopsTheTransferUnlessItIsShared)
{
    LocalServer server("{}");
    server.hold();
    ZVNetRequestBase first, second;
    first.startRequestSpecialUrl(server.url());
    first.cancelRealRequest();
    EXPECT_EQ(ZVDownloader::sharedDownloader().currentDownloadCount(), 0);

    Inbox<CallbackParaWithData> inbox;
    first.startRequestSpecialUrl(server.url());
    second.startRequestSpecialUrl(server.url(), {}, inbox.callback());
    first.cancelRealRequest();
    server.release();
    EXPECT_EQ(inbox.next().completeParam.data, "{}");
}

TEST(NetRequest, ACachedReplyAnswersUntilItExpires)
{
    test::ManualClock clock;
    const LocalServer server(R"({"tags":1})");
    ZVNetRequestBase base;
    base.setUrlCacheRule(ZVUrlCacheRule{.firstTryLoadCache = true, .cacheFileExpireTime = 1h});

    EXPECT_EQ(ask(base, server.url()).code, 0);
    clock.advance(1h);
    const JsonDictionaryReply cached = ask(base, server.url());
    EXPECT_EQ(cached.code, kAnsweredFromCache);
    EXPECT_EQ(cached.json, (QJsonObject{{"tags", 1}}));
    EXPECT_EQ(server.requests().size(), 1);

    clock.advance(1s);
    EXPECT_EQ(ask(base, server.url()).code, 0);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(NetRequest, AGoodCacheFileOutlivesBadRepliesAndStandsInWhenOffline)
{
    const LocalServer server("<html>sign in to this Wi-Fi</html>");
    const ZVUrlCacheRule rule{.urlstr = server.url()};
    ASSERT_TRUE(ZVUrlCacheMgr::shareIns().writeCacheUseRule(rule, R"({"tags":1})"));
    ZVNetRequestBase base;
    base.setUrlCacheRule(rule);

    EXPECT_FALSE(ask(base, server.url()).success);
    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    EXPECT_EQ(ask(base, server.url()).json, (QJsonObject{{"tags", 1}}));
}

TEST(ZVUrlCacheRule, OnlyWhatTheRuleCountsTellsFilesApart)
{
    const ZVUrlCacheRule all, paged = ZVUrlCacheRule::counting({"page="}), timeless{.excludeQueryParas = {"t="}};
    const auto same = [](const ZVUrlCacheRule& rule, const char* one, const char* other) {
        return rule.makeCacheFileNameForUrl(one) == rule.makeCacheFileNameForUrl(other);
    };
    EXPECT_TRUE(same(all, "https://h/p?a=1&b=2", "http://h/p?b=2&a=1"));
    EXPECT_FALSE(same(all, "http://h/p?a=1", "http://h:81/p?a=1"));
    EXPECT_TRUE(same(paged, "http://h/p?page=2&pagesize=5", "http://h/p?page=2&t=1"));
    EXPECT_FALSE(same(paged, "http://h/p?page=2", "http://h/p?page=3"));
    EXPECT_TRUE(same(timeless, "http://h/p?a=1&t=5", "http://h/p?a=1&t=6"));
    EXPECT_TRUE(same(ZVUrlCacheRule::cacheRuleForLirvo_HomePage(), "http://h/p?a=1", "http://h/p?b=2"));
}

} // namespace
