#include "devservice/playlists/DemoLists.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"
#include "sync/sheets/ZVSongSheetorRequest.h"
#include "tests/ZVCloud/src/sync/Lists.h"
#include "tests/support/Home.h"
#include "tests/support/Inbox.h"
#include "tests/support/ManualClock.h"

#include <QImage>
#include <QJsonDocument>

using namespace std::chrono_literals;
using namespace test;
using Event = ZVCollectSheetorMgr::Event;
namespace demo = devservice::demoLists;

namespace {

/// What the block of a request hears.
template <class Answer, class Start>
Answer answerOf(Start start)
{
    Inbox<Answer> inbox;
    start(inbox.callback());
    return inbox.next();
}

class SongSheets : public testing::Test, protected QObject {
protected:
    SongSheets()
    {
        sheets().observe(this, [this](Event event, const ZVSongSheetInfo&) { events.append(event); });
        signInAndSync(service, kDemoAccount);
        request.emplace(kDemoAccount.uid, CUserInfoManager::Instance().GetSessionId());
    }

    static ZVCollectSheetorMgr& sheets() { return ZVCollectSheetorMgr::shareIns(); }

    void awaitReload()
    {
        events.clear();
        clock.advance(2s);
        ASSERT_TRUE(waitUntil([this] { return events.contains(Event::Loaded); }));
    }

    int collect(qint64 id, bool collect)
    {
        return answerOf<int>([&](auto block) { sheets().collectSheet({.id = id, .name = "单"}, collect, block); });
    }

    DevService service;
    ManualClock clock;
    QList<Event> events;
    std::optional<ZVSongSheetorRequest> request;
};

TEST_F(SongSheets, TheCollectedOnesFollowTheLastUserAndOutliveAFailedReload)
{
    signIn(service, kMemberAccount);
    signIn(service, kDemoAccount);
    EXPECT_EQ(events, QList<Event>(3, Event::UserChanged));
    awaitReload();
    EXPECT_EQ(service.requests("get_like_sl").size(), 1);

    service.addFault({.match = "get_like_sl"});
    sheets().loadMySheetlist();
    awaitReload();
    const QList<ZVSongSheetInfo> stored = sheets().loadCollectedSheetlist();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].id, demo::kCollected[1]);
    EXPECT_TRUE(!stored[1].name.isEmpty() && stored[1].song_total > 0);

    CUserInfoManager::Instance().Logout();
    EXPECT_TRUE(sheets().loadCollectedSheetlist().isEmpty());
    EXPECT_EQ(collect(landmark::kFreeSongList, true), -1);
}

TEST_F(SongSheets, CollectingIsStoredHereAndThere)
{
    awaitReload();
    EXPECT_EQ(collect(landmark::kFreeSongList, true), 0);
    EXPECT_EQ(collect(landmark::kFreeSongList, true), 0);
    EXPECT_EQ(collect(demo::kCollected[0], false), 0);
    EXPECT_EQ(collect(12345, true), -1);
    EXPECT_EQ(events, QList({Event::Loaded, Event::Collected, Event::Collected, Event::Uncollected}));

    service.restart();
    sheets().loadMySheetlist();
    awaitReload();
    EXPECT_TRUE(sheets().isCollectedForSheetId(landmark::kFreeSongList));
    EXPECT_FALSE(sheets().isCollectedForSheetId(demo::kCollected[0]));
    const auto who = answerOf<std::optional<SheetPage<ZVSongSheetUser>>>(
        [&](auto block) { request->sheetor_getWhoCollectSheet(landmark::kFreeSongList, 0, 10, block); });
    EXPECT_EQ(who.value().entries.value(0).nickName, kDemoAccount.nick);
}

TEST_F(SongSheets, ALateCollectIsStoredForTheUserWhoAsked)
{
    service.addFault({.match = "op=like", .kind = Fault::Kind::Hold});
    Inbox<int> asked;
    Inbox<int> withdrawn;
    sheets().removeTask(sheets().collectSheet({.id = landmark::kLongSongList}, true, withdrawn.callback()));
    sheets().collectSheet({.id = landmark::kFreeSongList}, true, asked.callback());
    signIn(service, kMemberAccount);
    service.clearFaults();
    EXPECT_EQ(asked.next(), 0);
    EXPECT_FALSE(events.contains(Event::Collected) || sheets().isCollectedForSheetId(landmark::kFreeSongList));

    signIn(service, kDemoAccount);
    EXPECT_TRUE(waitUntil([] { return sheets().loadCollectedSheetlist().size() == 2; }));
    EXPECT_EQ(withdrawn.count(), 0);
}

TEST_F(SongSheets, AnOwnListGetsItsIdACoverADescriptionAndCounts)
{
    const qint64 local = makeList("新的", {1});
    const auto id =
        answerOf<std::optional<qint64>>([&](auto block) { request->sheetor_getSheetIdByCloudSync(local, block); });
    ASSERT_TRUE(id);

    QImage cover(40, 30, QImage::Format_RGB32);
    cover.fill(Qt::red);
    const auto address =
        answerOf<std::optional<QString>>([&](auto block) { request->sheetor_uploadSheetIcon(cover, block); });
    EXPECT_EQ(QImage::fromData(service.get(address.value()).body).size(), cover.size());

    const ZVSongSheetInfo edited{.id = *id, .name = "改过的", .desc = "说\"明\"\\", .smallIconUrl = *address};
    EXPECT_TRUE(answerOf<bool>([&](auto block) { request->sheetor_editSheetWithInfo(edited, block); }));
    const auto made = answerOf<std::optional<SheetPage<ZVSongSheetInfo>>>(
        [&](auto block) { request->sheetor_getCreateSheets(block); });
    EXPECT_EQ(made.value().entries.last().desc, edited.desc);
    EXPECT_EQ(made->entries.first().playlistType, PlaylistType::Favorite);
    syncNow();
    EXPECT_EQ(mirror().PlaylistWithId(local)->playlistTitle(), edited.name);
    EXPECT_EQ(mirror().PlaylistWithId(local)->smallIcon(), *address);

    ZVSongSheetorRequest::sheetor_sendLogWithSheetId(*id, 0);
    EXPECT_TRUE(waitUntil([this] {
        return answerOf<std::optional<SheetCounts>>([&](auto block) { request->sheetor_getPSNumByUid(block); })
                   .value()
                   .plays == 1;
    }));
}

TEST_F(SongSheets, TheWaitForAnIdEndsWithoutOneWhenNothingCanBeSynchronised)
{
    const auto idOfNewList = [this] {
        return answerOf<std::optional<qint64>>(
            [&](auto block) { request->sheetor_getSheetIdByCloudSync(makeList("A"), block); });
    };
    service.addFault({.match = "ucheck"});
    EXPECT_EQ(idOfNewList(), std::nullopt);
    CUserInfoManager::Instance().Logout();
    settle();
    EXPECT_EQ(idOfNewList(), std::nullopt);
}

TEST_F(SongSheets, TagsAreFetchedOnce)
{
    ZVSongSheetorTagListRequest tags;
    for (int round = 0; round < 2; ++round) {
        const auto groups =
            answerOf<std::optional<QList<ZVSongSheetTag>>>([&](auto block) { tags.sheetor_requestTagList(block); });
        EXPECT_FALSE(groups.value().value(0).subTagList.isEmpty());
    }
    EXPECT_EQ(service.requests("get_slbq_list").size(), 1);
}

TEST(NameCheck, FindsTheBannedWord)
{
    const DevService service;
    const auto isSensitive = [&](const QByteArray& name) {
        const QByteArray body = R"({"playlistid":0,"list":[{"type":"name","content":")" + name + R"("}]})";
        return QJsonDocument::fromJson(
            service.post("pl.svc?op=verifykeyword&encode=utf-8", body).body)["list"][0]["issensitive"];
    };
    EXPECT_EQ(isSensitive("晚风"), false);
    EXPECT_EQ(isSensitive(QByteArray("有") + demo::kBannedWord + "词"), true);
}

} // namespace
