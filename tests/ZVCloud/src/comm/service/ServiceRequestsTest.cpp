#include "comm/appinfo/CAppInfo.h"
#include "comm/cipher/QueryCipher.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/request/RequestIdentity.h"
#include "comm/service/BusinessRequestPublicParam.h"
#include "comm/service/ZVAnchorRadioRequest.h"
#include "comm/service/ZVConfigRequest.h"
#include "comm/service/ZVFeedbackRequest.h"
#include "comm/service/ZVLyricRequestClient.h"
#include "comm/service/ZVMusicLibraryRequest.h"
#include "comm/service/ZVSongDetailInfoRequest.h"
#include "platform/Files.h"
#include "tests/ZVCloud/src/comm/cache/Framing.h"
#include "tests/support/Home.h"
#include "tests/support/Inbox.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;

namespace {

class ServiceRequests : public testing::Test {
protected:
    ServiceRequests()
    {
        test::useService(server_.url());
        CAppInfo::GetInstance();
        auto& identity = RequestIdentity::shared();
        identity.setSource(RequestIdentity::Field::UserId, [] { return "77"; });
        identity.setSource(RequestIdentity::Field::SessionId, [] { return "secret"; });
    }

    template <class Request, class... Arguments>
    OnCompleteParam send(Arguments... arguments)
    {
        std::make_shared<Request>(inbox_.callback(), arguments...)->sendRequest();
        return inbox_.next();
    }

    /// The last request as the service reads it: "[cipher]" marks an enciphered query, and the device's and the
    /// user's common keys are shortened.
    std::string asked() const
    {
        QString target = QString::fromStdString(server_.requests().last().target);
        if (const QString base = "/mobi.s?f=zeva&q="; target.startsWith(base))
            target = "[cipher]" + *DesDecryptFromBase64(catalogueKey(), target.sliced(base.size()).toLatin1());
        return target.replace(BuildAppUserQuery("0"), "[user]")
            .replace(BuildAppDeviceQuery(), "[device]")
            .toStdString();
    }

    QByteArray reply_;
    test::LocalServer server_{[this](const auto&, auto& response) { response.body = reply_.toStdString(); }};
    test::Inbox<OnCompleteParam> inbox_;
};

TEST_F(ServiceRequests, EachCatalogueKindAsksInItsOwnForm)
{
    using enum CatalogueKind;
    const std::pair<MusicLibReqPara, std::string> cases[] = {
        {{.type = MusicLib, .count = 30},
         "[cipher][device]&type=musiclib&hasring=1&pcv=v1&hasmv=1&hasinner=1&kset=pad&&hasad=1&isnew=2&newcate=1"
         "&hsy=1&start=0&count=30"},
        {{.type = SubList, .persistentId = 5'000'000'000, .digest = "5", .libPath = "曲库->歌手", .kset = "k"},
         "[cipher][user]&type=sub_list&showtype=1&id=5000000000&digest=5&hasmv=1&hasinner=1&kset=k&hasad=1&isnew=2"
         "&newcate=1&hasrecgd=1&loginUid=77&hsy=1&start=0&count=0"},
        {{.type = TagList, .digest = "a&uid=1 {sid}", .reqDict = {{"format", "json"}}},
         "/mobicase/taglist.jsp?[user]&type=hot_taglist&digest=a%26uid=1%20{sid}&format=json&hsy=1&start=0&count=0"},
        {{.type = MorePersonality}, "/mgxh.s?f=morvu&q=1234&type=rcm_keyword_playlist&uid=77&devid=0&platform=mc"},
        {{.type = SearchAll, .start = 3, .count = 4}, "[cipher]&hsy=1&start=3&count=4"},
    };
    for (const auto& [param, expected] : cases) {
        EXPECT_EQ(send<ZVMusicLibraryRequest>(param).persistentId, param.persistentId);
        EXPECT_EQ(asked(), expected);
    }
    send<ZVMusicLibraryRequest>(MusicLibReqPara{.type = SubList});
    EXPECT_THAT(asked(), HasSubstr("&loginUid=77&isg=1&vorn=2&fs=1&apiv=2&hsy=1"));
    send<ZVMusicLibraryRequest>(MusicLibReqPara{.type = TraverseSonglists, .start = 6, .count = 9});
    EXPECT_THAT(asked(), EndsWith("&hsy=1&tjgdstartpos=6&tjgdcnt=9"));
}

TEST_F(ServiceRequests, TheSessionIdIsSentButNeverLogged)
{
    const test::LogCapture log;
    send<ZVMusicLibraryRequest>(MusicLibReqPara{.type = CatalogueKind::DailyRecommend});
    EXPECT_THAT(asked(), testing::MatchesRegex(R"(/mobi.s\?f=web&q=12345&type=rcm_discover&uid=77&.*&rid=secret)"));
    EXPECT_TRUE(log.lines().join(' ').contains("mobi.s"));
    EXPECT_FALSE(log.lines().join(' ').contains("secret"));
}

TEST_F(ServiceRequests, ALyricIsFiledUnderTheExtensionOfItsTiming)
{
    const QString stem = test::Home::current().path("v1.0 song");
    const LrcOrPicLoadReq song{.title = "a",
                               .artist = "歌",
                               .path = stem + ".lrcx",
                               .persistentId = 9,
                               .mediaType = 1,
                               .type = LyricSearchType::WordTimed};
    for (const auto& [wordTimed, extension] : {std::pair{1, ".lrcx"}, {0, ".lrc"}}) {
        reply_ = test::lyricReply(wordTimed, "[00:01]词");
        EXPECT_EQ(send<ZVLyricRequestClient>(song).data, (stem + extension).toUtf8());
        EXPECT_EQ(zv::readFile(stem + extension), "utf8\r\n[00:01]词");
    }
    EXPECT_EQ(asked(),
              "[cipher][device]&type=lyric&songname=%61&artist=%e6%ad%8c&req=2&path=&lrcx=1&rid=9&encode=utf8");

    const OnCompleteParam unwritable = send<ZVLyricRequestClient>(LrcOrPicLoadReq{.path = "/dev/null/a.lrc"});
    EXPECT_EQ(unwritable.errorCode(), zv::http::kCannotWriteFile);
    EXPECT_EQ(unwritable.data, "");
}

TEST_F(ServiceRequests, ALongChineseTitleKeepsTheRestOfItsQuery)
{
    send<ZVLyricRequestClient>(LrcOrPicLoadReq{.title = QString(100, u'歌'), .duration = 200});
    const std::string title = QString("%e6%ad%8c").repeated(85).toStdString();
    EXPECT_THAT(asked(), EndsWith("=" + title + "&artist=&filename=" + title +
                                  ".mp3&duration=200000&req=2&path=&lrcx=0&encode=utf8"));
}

TEST_F(ServiceRequests, AnAnchorRadioFormatChoosesThePathOrFails)
{
    send<ZVAnchorRadioRequest>(
        AnchorRadioReq{.pn = 1, .rn = 20, .reqDict = {{"format", "all_fmlist"}, {"parentId", 4}, {"sort", "hot"}}});
    EXPECT_EQ(asked(), "/api/pc/fm/allFmList?pn=1&rn=20&sort=hot&parentId=4&from=web");
    send<ZVAnchorRadioRequest>(AnchorRadioReq{.rn = 20, .reqDict = {{"format", "category_all"}}});
    EXPECT_EQ(asked(), "/api/fm/category/all?&from=web");

    const OnCompleteParam refused = send<ZVAnchorRadioRequest>(AnchorRadioReq{.persistentId = 8});
    EXPECT_EQ(refused.errorCode(), ZVRequest::kNoAddress);
    EXPECT_EQ(refused.persistentId, 8);
    EXPECT_EQ(server_.requests().size(), 2);
}

TEST_F(ServiceRequests, PostsCarryTheirBodies)
{
    send<ZVFeedbackRequest>(QByteArray("很好"), QString(" me&type=x\n"));
    EXPECT_THAT(asked(), EndsWith("&corp=zeva&type=feedback&phonenum=me%26type=x"));
    EXPECT_EQ(server_.requests().last().body, "很好");

    send<ZVSongDetailInfoRequest>(SongsDetailedInfoReq{"1,2"});
    EXPECT_EQ(asked(), "/music.pay");
    EXPECT_THAT(
        server_.requests().last().body,
        testing::MatchesRegex("uid=77&sid=secret&ver=.+&op=bought&ptype=song&ids=1,2&albumids=&start=0&count=0"));
}

TEST_F(ServiceRequests, TheConfigurationAndBusinessQueriesDescribeTheDevice)
{
    send<ZVConfigRequest>();
    EXPECT_THAT(asked(), HasSubstr("&uuid=" + GetAppUserUuid().toStdString() + "&prod="));
    EXPECT_THAT(asked(), EndsWith("&corp=zeva&type=getconfig&phonenum="));

    const auto business = [](const QString& version) {
        return BusinessRequestPublicParam::bulidURLStingWithBaseString("b", version).toStdString();
    };
    EXPECT_THAT(business("2"),
                testing::MatchesRegex(R"(b\?appuid=0&.*&loginUid=77&.*&plat=ip&apiversion=2&source=.+)"));
    EXPECT_THAT(business({}), HasSubstr("&plat=ip&source="));
}

} // namespace
