#include "comm/cache/ZVCache.h"
#include "comm/appinfo/CAppInfo.h"
#include "comm/service/ZVLogRequest.h"
#include "platform/Files.h"
#include "platform/Reachability.h"
#include "tests/ZVCloud/src/comm/cache/Framing.h"
#include "tests/support/Inbox.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ManualClock.h"

using namespace std::chrono_literals;
using DataType = ZVCache::DataType;

namespace {

const ZVCache::Key kPage{.type = CatalogueKind::MusicLib, .digest = "d1", .persistentId = 12, .count = 30};

QDir cacheFolder()
{
    return CAppInfo::GetInstance().folders().musicLibDir;
}

/// The one outcome of a request that is answered with `reply`.
OnCompleteParam load(const QByteArray& reply, DataType type, const QString& path = ZVCache::cacheFileWithType(kPage),
                     ZVCache::Check check = {})
{
    const test::LocalServer server(reply);
    test::Inbox<OnCompleteParam> inbox;
    std::make_shared<ZVLogRequest>(inbox.callback(), server.url(), ZVCache::createCacheType(type, path, check))
        ->sendRequest();
    const OnCompleteParam result = inbox.next();
    EXPECT_EQ(inbox.count(), 1);
    return result;
}

TEST(ZVCache, AReplyIsKeptForSixHoursWhileOnline)
{
    test::ManualClock clock;
    const OnCompleteParam result = load("SIG" + test::signedReply("\r\n\t <root/>").sliced(3), DataType::Signed);
    EXPECT_EQ(result.data, "SIG=abc\r\n<root/>");
    EXPECT_EQ(zv::readFile(result.completePath), result.data);

    clock.advance(6h - 1s);
    EXPECT_TRUE(ZVCache::isExistCacheFile(kPage));
    clock.advance(1s);
    EXPECT_FALSE(ZVCache::isExistCacheFile(kPage));
    EXPECT_TRUE(cacheFolder().isEmpty());

    load("plain", DataType::Plain);
    EXPECT_TRUE(ZVCache::isExistCacheFile(kPage));
    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    EXPECT_FALSE(ZVCache::isExistCacheFile(kPage));
    EXPECT_TRUE(cacheFolder().isEmpty());
}

TEST(ZVCache, ABadReplyOfAnyFramingFailsOnceAndLeavesNoFile)
{
    const QByteArray good = test::signedReply("<root/>");
    const std::pair<DataType, QByteArray> cases[] = {
        {DataType::Signed, ""},
        {DataType::Signed, "<html>gateway</html>\r\n"},
        {DataType::Signed, "sig=abc"},
        {DataType::Signed, "sig=abc\r\n123"},
        {DataType::Signed, good.chopped(1)},
        {DataType::Signed, good.chopped(6) + "broken"},
        {DataType::Signed, test::signedReply("<root/>", UINT32_MAX)},
        {DataType::Signed, test::signedReply("<root/>", 0, 3)},
        {DataType::Signed, test::signedReply(" \r\n")},
        {DataType::Plain, ""},
        {DataType::Search, ""},
        {DataType::Lyric, "TP=other"},
        {DataType::Lyric, test::lyricReply(1, "words").chopped(2)},
        {DataType::Lyric, test::lyricReply(1, QByteArray(100'001, 'x'))},
    };
    for (const auto& [type, reply] : cases) {
        SCOPED_TRACE(testing::PrintToString(reply));
        const OnCompleteParam result = load(reply, type);
        EXPECT_EQ(result.errorCode(), zv::http::kBadResponse);
        EXPECT_EQ(result.data, "");
        EXPECT_TRUE(cacheFolder().isEmpty());
    }
    const auto isJson = [](const QByteArray& text) { return text.startsWith('{'); };
    EXPECT_TRUE(load("<html>", DataType::Plain, ZVCache::cacheFileWithType(kPage), isJson).error);
    EXPECT_TRUE(cacheFolder().isEmpty());
}

TEST(ZVCache, HavingNothingIsNoFailure)
{
    const std::pair<DataType, QByteArray> cases[] = {{DataType::Signed, "tp=NONE"},
                                                     {DataType::Lyric, "TP=none"},
                                                     {DataType::Lyric, "TP=list\r\nlrcx=1\r\n\r\nSONGNAME=a"},
                                                     {DataType::Lyric, ""},
                                                     {DataType::Picture, ""}};
    for (const auto& [type, reply] : cases) {
        const OnCompleteParam result = load(reply, type);
        EXPECT_TRUE(!result.error && result.data.isEmpty() && cacheFolder().isEmpty()) << reply.toStdString();
    }
}

TEST(ZVCache, AGoodReplySurvivesAnAbsurdLengthAndAnUnwritableFile)
{
    const OnCompleteParam result =
        load(test::signedReply("<root/>", 0, UINT32_MAX), DataType::Signed, "/dev/null/x.mt");
    EXPECT_EQ(result.data, "sig=abc\r\n<root/>");
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.completePath, "");
}

TEST(ZVCache, OrdinaryNamesStandAndOthersStayInTheFolderWithoutColliding)
{
    const auto name = [](const ZVCache::Key& key) {
        return cacheFolder().relativeFilePath(ZVCache::cacheFileWithType(key));
    };
    EXPECT_EQ(name(kPage), "musiclib_d1_12_0_30.mt");
    EXPECT_EQ(name({.type = CatalogueKind::SearchAll, .digest = "晴天 live", .persistentId = 1}),
              "search_all_晴天 live_1.mt");
    EXPECT_EQ(name({.type = CatalogueKind::AnchorRadio, .reqDict = {{"format", "f"}, {"sort", 2}}}),
              "anchor_radio_f_2__0.mt");

    const QString longWords(300, u'歌');
    const QStringList keywords = {"AC/DC", "AC_DC", "/../../../escape", longWords, longWords + '!'};
    for (const QString& keyword : keywords)
        load("hit", DataType::Search,
             ZVCache::cacheFileWithType({.type = CatalogueKind::SearchAll, .digest = keyword}));
    EXPECT_EQ(cacheFolder().entryList(QDir::Files).size(), keywords.size());
}

TEST(LyricReply, ARepeatedKeyBeginsTheNextCandidate)
{
    const QList<LyricCandidate> expected = {{"a", "b", ""}, {"c", "", "d"}};
    EXPECT_EQ(splitStringToLyricList("SONGNAME=a\r\nARTIST=b\r\nOTHER=x\r\nSONGNAME=c\r\nPATH=d"), expected);
}

} // namespace
