/*
 * Drives the synchronising client against a service that the fixture runs, with separate homes
 * standing for the computers of one listener. A test edits through mirror(), exchanges the lists
 * by syncNow() or a new sign-in, switches home and compares the text from lists(). Edits that are
 * not synchronised before a switch wait in their home, which is how conflicts between the
 * computers are set up. Faults queued on the service hold, replace or break "ucheck" answers, and
 * have to be in place before the synchronisation that is to meet them.
 */
#include "comm/config/CRuntimeConfig.h"
#include "devservice/playlists/DemoLists.h"
#include "platform/Notifications.h"
#include "sync/cloud/ZVPlaylistSync.h"
#include "tests/ZVCloud/src/sync/Lists.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"
#include "user/UserManager.h"

using namespace std::chrono_literals;
using namespace test;
using namespace zvsync;

namespace {

// qCompress puts four bytes with the uncompressed length in front of the zlib stream. Dropping
// them leaves the bare stream, the form in which a faked answer is sent.
QByteArray packed(const QString& text)
{
    return qCompress(text.toUtf8()).sliced(4);
}

/// A listener with two computers, of which one runs at a time. Each test starts signed in on the first.
class CloudSync : public testing::Test {
protected:
    // The members are complete before this body runs, so the service already has an address to
    // hand over and both homes exist.
    CloudSync()
    {
        useService(service.url());
        use(first);
    }

    /// Starts the client there and signs in, which synchronises.
    void use(Home& computer)
    {
        // The home has to be entered first, so that the sign-in and the lists it brings land in
        // this computer's storage.
        computer.enter();
        signInAndSync(service);
    }

    /// Both computers have "♥[1,2] A[1,2,3] B[4] C[5]", and the first is running.
    void shareSomeLists()
    {
        mirror().AddItemsToFavorites(songs({1, 2}));
        makeList("A", {1, 2, 3});
        makeList("B", {4});
        makeList("C", {5});
        syncNow();
        // Signing in on the second computer fetches the lists; the check there proves that they
        // really went through the service before a test starts to edit.
        use(second);
        ASSERT_EQ(lists(), "♥[1,2] A[1,2,3] B[4] C[5]");
        use(first);
    }

    /// The running computer's edits reach the other, and then both stay as they are.
    void expectEverywhere(const QString& expected)
    {
        // Two rounds, so that anything the first answer leaves to be sent also goes out before the
        // other computer looks.
        syncNow();
        syncNow();
        // The second computer comes first, because it has yet to receive the edits. Ending on the
        // first shows that nothing the second sent back altered them, and leaves the first running
        // for the check below.
        for (Home* computer : {&second, &first}) {
            use(*computer);
            syncNow();
            EXPECT_EQ(lists(), expected);
        }
        syncNow();
        // The number of CHECK operations must be one less than the number of line ends: a body
        // with five line ends needs four of them. A list that still had an edit pending would
        // break the balance.
        EXPECT_EQ(lastBody().count("op=CHECK"), lastBody().count("\r\n") - 1) << "only the default list is sent again";
    }

    /// Does `meanwhile` between a request and its answer.
    SyncCode syncAround(const std::function<void()>& meanwhile)
    {
        // nextSyncEnd is listening before the request goes out. The answer is held while
        // `meanwhile` edits, and clearing the faults lets it through, so the client applies it to
        // lists that have changed since the request was built.
        return nextSyncEnd([&] {
            holdOneSync();
            meanwhile();
            service.clearFaults();
        });
    }

    void holdOneSync()
    {
        // Without this, a request from an earlier synchronisation would satisfy the wait below at
        // once, before the new one had reached the service.
        service.clearRequests();
        service.addFault({.match = "ucheck", .kind = Fault::Kind::Hold, .times = 1});
        CloudManager::Instance().SyncNow();
        ASSERT_TRUE(waitUntil([this] { return !service.requests("ucheck").isEmpty(); }));
    }

    SyncCode syncAnsweredWith(const QString& reply)
    {
        // The reply replaces one answer only, so the synchronisation after this one reaches the
        // real service again.
        service.addFault({.match = "ucheck", .kind = Fault::Kind::Reply, .times = 1, .body = packed(reply)});
        return syncNow();
    }

    // Needs at least one "ucheck" request since the last clearRequests(), as last() may not be
    // called on an empty list.
    QString lastBody() const { return QString::fromUtf8(service.requests("ucheck").last().body); }

    // Declared before the second home, so it is destroyed after it.
    DevService service;
    Home& first = Home::current();
    Home second;
};

TEST_F(CloudSync, ANewInstallationReceivesTheDemoListsAndWipesNothing)
{
    namespace demo = devservice::demoLists;
    for (Home* computer : {&first, &second}) {
        computer->enter();
        service.restart();
        signInAndSync(service, kDemoAccount);
        EXPECT_EQ(mirror().FavoritesPlaylist()->itemCount(), demo::kLikedSongs);
        const MediaPlaylistList own = mirror().CustomPlaylistInfos();
        // An assertion that ends the test, because own[0] is read next and must exist.
        ASSERT_EQ(own.size(), std::ssize(demo::kOwn));
        EXPECT_EQ(own[0]->playlistTitle(), demo::kOwn[0].name);
        EXPECT_EQ(own[0]->itemCount(), demo::kOwn[0].songs);
        // The icon's address has to lead to something the service really delivers, not merely be
        // filled in.
        EXPECT_EQ(service.get(own[0]->smallIcon()).status, 200);
        const MediaItemPtr item = mirror().FirstPlaylistItem(own[0]->playlistId());
        EXPECT_TRUE(item->type == MediaType::Online && !item->artist.isEmpty() && item->duration > 0);
    }
}

TEST_F(CloudSync, TwoComputersConvergeAfterEditsOnBothSides)
{
    shareSomeLists();
    makeList("甲", {6});
    mirror().RenamePlaylist(idOf("B"), "乙");
    mirror().AddItems(songs({7}), idOf("A"));
    mirror().RemoveItems(idOf("A"), songs({1}));
    mirror().AddToFavorites(song(8));

    // The first computer's edits have not been sent at this point, so the second one's reach the
    // service ahead of them.
    use(second);
    makeList("丙", {9});
    mirror().AddItems(songs({10}), idOf("B"));
    mirror().AddItems(songs({11}), idOf("A"));
    mirror().RemoveItems(idOf("A"), songs({2}));
    mirror().DeletePlaylist(idOf("C"));
    mirror().RemoveFromFavorites(song(1));
    syncNow();

    use(first);
    // Before this computer has heard of the other's removals: they must not come back with this edit.
    mirror().AddItems(songs({12}), idOf("A"));
    // A started as [1,2,3]. The first computer took out 1 and added 7, the second took out 2 and
    // added 11, and 12 came last. Both removals hold, and 11 stands before 7 because the second
    // computer synchronised first. B keeps the new name from one side and song 10 from the other.
    expectEverywhere("♥[2,8] A[3,11,7,12] 丙[9] 乙[4,10] 甲[6]");
}

TEST_F(CloudSync, TwoListsOfOneNameBothSurvive)
{
    makeList("同名", {1});
    use(second);
    makeList("同名", {2});
    syncNow();
    use(first);
    // The second computer's list arrived first and keeps the name; the first computer's own list,
    // the one with song 1, gives way and gets the suffix. Neither is merged into the other.
    expectEverywhere("♥[] 同名(1)[1] 同名[2]");
}

TEST_F(CloudSync, AnEditOutweighsADeletionOnTheOtherComputer)
{
    shareSomeLists();
    mirror().AddItems(songs({6}), idOf("B"));
    mirror().DeletePlaylist(idOf("C"));
    use(second);
    mirror().DeletePlaylist(idOf("B"));
    mirror().AddItems(songs({7}), idOf("C"));
    syncNow();
    use(first);
    // Each list was deleted on one computer and extended on the other, once in each order of
    // arrival. Both come back whole, with the old song as well as the new: B[4,6] and C[5,7], not
    // just [6] and [7].
    expectEverywhere("♥[1,2] A[1,2,3] B[4,6] C[5,7]");
}

TEST_F(CloudSync, ANameCanBeReusedAtOnceAndCannotBreakTheLine)
{
    shareSomeLists();
    // Three name changes go out in one synchronisation: C is deleted and created anew, B takes a
    // title that looks like a further field and a line end, and A takes the name B has just given
    // up.
    mirror().DeletePlaylist(idOf("C"));
    makeList("C", {6});
    mirror().RenamePlaylist(idOf("B"), "x;op=DEL\r\ny");
    mirror().RenamePlaylist(idOf("A"), "B");
    EXPECT_EQ(syncNow(), SyncCode::Success);
    // A computer with no lists of its own shows what the service really stored, free of anything
    // the first one remembers.
    Home third;
    useService(service.url());
    use(third);
    // The semicolon comes back as its full-width form and the carriage return and line feed as two
    // spaces, so the title stays one field on one line. The new C holds only 6, nothing of the
    // deleted list's 5.
    EXPECT_EQ(lists(), "♥[1,2] B[1,2,3] C[6] x；op=DEL  y[4]");
}

TEST_F(CloudSync, LocalSongsStayHomeAndInFront)
{
    shareSomeLists();
    mirror().AddItem(song(50, MediaType::ITunes), idOf("B"));
    syncNow();
    use(second);
    mirror().AddItems(songs({6}), idOf("B"));
    // Song 50 was synchronised on the first computer but does not appear here; only 6 joins the 4
    // that was shared.
    EXPECT_EQ(lists(), "♥[1,2] A[1,2,3] B[4,6] C[5]");
    syncNow();

    // Only enter(), not use(), because use() would synchronise before the observers below are
    // registered.
    first.enter();
    QStringList heard;
    // Declared after `heard`, so it is destroyed before the list that the observers write to.
    QObject owner;
    for (const char* name : {ZVPlaylistItemRemoved, ZVPlaylistItemAdded}) {
        zv::notifications::observe(name, &owner, [&](const zv::Notification& news) {
            heard << news.userInfo[kPlaylistCountKey].toString() +
                         numbersOf(news.userInfo[kPlaylistItemsKey].value<MediaItemList>());
        });
    }
    signInAndSync(service);
    EXPECT_EQ(lists(), "♥[1,2] A[1,2,3] B[50,4,6] C[5]");
    // B held 4 and 50 when the answer came. The removal carries the count 2 and no songs, the
    // addition the songs 50, 4 and 6 and no count; the absent value reads as empty text in each
    // case. The list is thus replaced in one go, with the local song put back in front.
    EXPECT_EQ(heard, QStringList({"2", "50,4,6"}));
}

TEST_F(CloudSync, StationsTravelPositiveAndAreStoredNegative)
{
    // One number is given negative and one positive. Both are sent as positive, and 7002 is
    // afterwards found as -7002.
    model().InsertRadios({{.rid = -7001, .title = "一"}, {.rid = 7002, .title = "二"}}, false);
    syncNow();
    EXPECT_TRUE(lastBody().contains("data=7001,7002\r\n"));
    use(second);
    EXPECT_EQ(model().FindRadioIndex(-7002), 1);
    model().RemoveRadio(-7001, false);
    syncNow();
    use(first);
    EXPECT_EQ(model().GetRadioPlaylist()->count, 1);
    // With -7001 gone on the other computer, the remaining station moves up from index 1 to 0 here
    // too.
    EXPECT_EQ(model().FindRadioIndex(-7002), 0);
}

// One way for a synchronisation to go wrong, with the code it must end in. The reply matters only
// for Fault::Kind::Reply, where the service's own answer is replaced by this text.
struct Mishap {
    const char* name;
    Fault::Kind kind;
    SyncCode code;
    const char* reply = "";
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages;
// otherwise it would show the bytes of the struct.
void PrintTo(const Mishap& mishap, std::ostream* out)
{
    *out << mishap.name;
}

class CloudSyncMishap : public CloudSync, public testing::WithParamInterface<Mishap> {};

// With some of these the service has done the work and only its answer is lost.
TEST_P(CloudSyncMishap, AtEachStepLosesAndDoublesNothing)
{
    // Each step is an edit and the lists expected right after the failed synchronisation that
    // follows it. The edits build on one another, so what an earlier failure lost or doubled would
    // show in the later steps too.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {
             makeList("A", {1, 2}), makeList("B");
         },
         "♥[] A[1,2] B[]"},
        {[] {
             mirror().AddItems(songs({3, 4}), idOf("A"));
         },
         "♥[] A[1,2,3,4] B[]"},
        {[] {
             mirror().RemoveItems(idOf("A"), songs({1, 3}));
         },
         "♥[] A[2,4] B[]"},
        {[] { mirror().RenamePlaylist(idOf("A"), "C"); }, "♥[] B[] C[2,4]"},
        {[] {
             mirror().AddItemsToFavorites(songs({5, 6}));
         },
         "♥[5,6] B[] C[2,4]"},
        {[] { mirror().RemoveFromFavorites(song(5)); }, "♥[6] B[] C[2,4]"},
    };
    const auto failOnce = [this] {
        service.addFault({.match = "ucheck", .kind = GetParam().kind, .times = 1, .body = packed(GetParam().reply)});
        EXPECT_EQ(syncNow(), GetParam().code);
    };
    // First one failure after another, with an edit between each two.
    for (const auto& [edit, expected] : steps) {
        edit();
        failOnce();
        EXPECT_EQ(lists(), expected);
    }
    // By now several edits have piled up unanswered, and one good round has to settle them
    // together. It also makes B known to the service, so that the deletion that follows is
    // something to send.
    EXPECT_EQ(syncNow(), SyncCode::Success);
    mirror().DeletePlaylist(idOf("B"));
    failOnce();
    expectEverywhere("♥[6] C[2,4]");

    // Then the answers that bring the other computer's edits.
    use(second);
    makeList("D", {7});
    mirror().AddItems(songs({8}), idOf("C"));
    syncNow();
    // use() would demand a successful first synchronisation, so the computer is entered by itself
    // and the fault is queued before signing in.
    first.enter();
    service.addFault({.match = "ucheck", .kind = GetParam().kind, .times = 1, .body = packed(GetParam().reply)});
    EXPECT_EQ(nextSyncEnd([this] { signIn(service, kMemberAccount); }), GetParam().code);
    // The failed answer was the one with D and song 8. Nothing of it may be applied, not even in
    // part; the next good round brings both.
    EXPECT_EQ(lists(), "♥[6] C[2,4]");
    expectEverywhere("♥[6] C[2,4,8] D[7]");
}

// Refused is a well-formed answer that says no, and so ends in ServiceError; the others disturb
// the answer itself. GoogleTest builds test names from the generator's result, so the names must
// be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, CloudSyncMishap,
                         testing::Values(Mishap{"Failed", Fault::Kind::Fail, SyncCode::Damaged},
                                         Mishap{"Refused", Fault::Kind::Reply, SyncCode::ServiceError,
                                                "result=fail\r\nreason=SERVICE_ERROR\r\n\r\n"},
                                         Mishap{"Dropped", Fault::Kind::Drop, SyncCode::TransferFailed},
                                         Mishap{"Cut", Fault::Kind::Cut, SyncCode::TransferFailed},
                                         Mishap{"Empty", Fault::Kind::Empty, SyncCode::BadLength},
                                         Mishap{"Corrupt", Fault::Kind::Corrupt, SyncCode::Damaged}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CloudSync, EditsMadeBeforeALateAnswerSurviveIt)
{
    shareSomeLists();
    makeList("D", {1});
    makeList("E", {2});
    mirror().AddItems(songs({6}), idOf("A"));
    mirror().AddItems(songs({7}), idOf("C"));
    // The answer speaks of the lists as they were sent: D and E being added, A with 6, C with 7.
    // The edits made in between have to win: D gains 3, E and C go, A loses 6 again, B becomes F
    // and the favourites gain 9.
    EXPECT_EQ(syncAround([] {
                  mirror().AddItems(songs({3}), idOf("D"));    // while it is added
                  mirror().DeletePlaylist(idOf("E"));          // likewise
                  mirror().RemoveItems(idOf("A"), songs({6})); // while it is updated
                  mirror().DeletePlaylist(idOf("C"));          // likewise
                  mirror().RenamePlaylist(idOf("B"), "F");     // while it is checked
                  mirror().AddToFavorites(song(9));            // likewise
              }),
              SyncCode::Success);
    // In a new session the service cannot tell that it has heard from this computer before.
    use(first);
    expectEverywhere("♥[1,2,9] A[1,2,3] D[1,3] F[4]");
}

TEST_F(CloudSync, EditsUndoneAfterALostAnswerStayUndoneAfterAnAutomaticLogin)
{
    shareSomeLists();
    // The favourites go from [1,2] to [1,3] in the request whose answer is cut off, and back to
    // [1,2] afterwards. Locally nothing seems to have changed, yet the service may already hold
    // [1,3], so the undoing must be sent as well.
    mirror().RemoveFromFavorites(song(2));
    mirror().AddToFavorites(song(3));
    service.addFault({.match = "ucheck", .kind = Fault::Kind::Cut, .times = 1});
    EXPECT_EQ(syncNow(), SyncCode::TransferFailed);
    mirror().AddToFavorites(song(2));
    mirror().RemoveFromFavorites(song(3));

    UserManager& users = UserManager::GetUserMgr();
    const QString firstSession = users.GetSid();
    nextSyncEnd([&] { users.AutoLogin(); });
    // Without a new session the test would not cover the case in its name, so it stops here if the
    // id stayed the same.
    ASSERT_NE(users.GetSid(), firstSession);
    expectEverywhere("♥[1,2] A[1,2,3] B[4] C[5]");
}

TEST_F(CloudSync, ARefusedListKeepsItsPendingEdit)
{
    shareSomeLists();
    mirror().AddItems(songs({6}), idOf("A"));
    // Kept before the deletion, because idOf() looks the list up by its title and could not find
    // it afterwards.
    const qint64 deleted = idOf("B");
    mirror().DeletePlaylist(deleted);
    makeList("D", {7});
    // The snapshot is compared whole, so a list that took over the pid or ver of 9 from a refused
    // answer, or dropped its pending operation, would be noticed.
    const auto before = model().GetAllPlaylists();

    for (const QString outcome : {"FAIL", "FAIL_LIST_OVERFLOW", "FAIL_SONG_OVERFLOW", "WHAT"}) {
        QString reply = "result=ok\r\n\r\n";
        for (const auto& [id, op] : {std::pair{idOf("A"), "UPDATE"}, {deleted, "DEL"}, {idOf("D"), "ADD"}})
            reply += QString("pid=9\r\nver=9\r\ntype=GENERAL\r\ntmpid=%1\r\ncliop=%2\r\nopret=%3\r\n\r\n")
                         .arg(id)
                         .arg(op, outcome);
        // Success is the verdict on the answer as a whole, which says ok; the refusals concern
        // single lists and leave each of them pending.
        EXPECT_EQ(syncAnsweredWith(reply), SyncCode::Success);
        EXPECT_TRUE(model().GetAllPlaylists() == before) << outcome.toStdString();
        // The deletion of B must stay on record, or it would not be sent again and B would return
        // with the next answer.
        EXPECT_EQ(model().GetDeletedPlaylists().size(), 1);
    }
    use(first);
    expectEverywhere("♥[1,2] A[1,2,3,6] C[5] D[7]");
}

TEST_F(CloudSync, AListMovedOutOfTheWayKeepsItsPendingEdit)
{
    const qint64 mine = makeList("A", {1});
    // The service sends a list of its own called A while the local A has not been sent. Its pid is
    // 2 to the power of 32, one more than 32 bits can hold, and songrid 100002 is the catalogue's
    // second song.
    syncAnsweredWith(
        "result=ok\r\n\r\nname=A\r\npid=4294967296\r\nver=1\r\ntype=GENERAL\r\ninfo=songrid=100002\r\n\r\n");
    EXPECT_EQ(lists(), "♥[] A(1)[1] A[2]");
    // Getting out of the way changes the title to A(1) but must leave the list marked as an
    // addition, or it would not reach the service.
    EXPECT_EQ(model().FindPlaylist(mine)->op, SyncOp::Add);
}

TEST_F(CloudSync, FavouritesThatTheServerDroppedAreSentAgain)
{
    shareSomeLists();
    // The favourites are found under their stored title. OK_DEL in answer to a CHECK says that the
    // service no longer has the list.
    syncAnsweredWith(QString("result=ok\r\n\r\ntmpid=%1\r\ncliop=CHECK\r\nopret=OK_DEL\r\n\r\n").arg(idOf("我喜欢听")));
    syncNow();
    // The list goes out again with pid and ver back at 0, and as an UPDATE, although it has no id
    // on the service any more.
    EXPECT_TRUE(lastBody().contains("pid=0;ver=0;type=MYFAVORITE;op=UPDATE"));
    EXPECT_EQ(lists(), "♥[1,2] A[1,2,3] B[4] C[5]");
}

TEST_F(CloudSync, ASignOutMidSyncLosesNothingAndGivesNothingToTheNextUser)
{
    shareSomeLists();
    makeList("私藏", {6});
    mirror().AddToFavorites(song(7));
    // Signing out while the answer is held ends the synchronisation as Cancelled, without waiting
    // for that answer.
    EXPECT_EQ(nextSyncEnd([this] {
                  holdOneSync();
                  CUserInfoManager::Instance().Logout();
              }),
              SyncCode::Cancelled);
    settle();
    EXPECT_EQ(lists(), "♥[]");

    // The first request is still held, and must not be in the way.
    signInAndSync(service, kDemoAccount);
    const QString demoLists = lists();
    // Releases the first user's held answer while the demo user is signed in. It must not reach
    // the lists now loaded, which the comparison below confirms.
    service.clearFaults();
    syncNow();
    EXPECT_EQ(lists(), demoLists);
    EXPECT_FALSE(demoLists.contains("私藏") || mirror().IsFavorite(song(7)->persistentId));

    // The member's unsent list and favourite were kept on this computer and go out when that user
    // returns.
    use(first);
    expectEverywhere("♥[1,2,7] A[1,2,3] B[4] C[5] 私藏[6]");
}

TEST_F(CloudSync, ListsAreNotSentUnderTheSessionOfAUserWhoHasJustArrived)
{
    makeList("私藏", {1});
    service.clearRequests();
    // The user has changed, but the event loop has not yet exchanged the lists.
    ASSERT_TRUE(CUserInfoManager::Instance().SetUserInfo(
        {.status = LoginStatus::SignedIn, .uid = "7", .sid = "8", .name = "x"}));
    // The session is already the new user's while the model still holds the previous user's lists,
    // so SyncNow() has to refuse outright instead of sending them.
    EXPECT_FALSE(CloudManager::Instance().SyncNow());
    EXPECT_TRUE(service.requests("ucheck").isEmpty());
}

TEST_F(CloudSync, AnEndedSessionSignsTheUserOutAndKeepsTheEdits)
{
    makeList("A", {1});
    // Ends the session on the service only; the client learns of it from the answer to its next
    // request.
    service.post("_control/accounts/end-sessions?uid=" + QString::number(kMemberAccount.uid), "-");
    EXPECT_EQ(syncNow(), SyncCode::UserInvalid);
    EXPECT_FALSE(CUserInfoManager::Instance().HasUser());
    EXPECT_EQ(lists(), "♥[]");
    use(first);
    // The lists vanish from view at the sign-out, but A was stored with its pending addition and
    // is sent at the next sign-in.
    expectEverywhere("♥[] A[1]");
}

TEST_F(CloudSync, ThePeriodicSynchronisationOutlivesAFailureAndEndsAtSignOut)
{
    first.enter();
    // In place before the sign-in, so that the periodic timer started there runs on this clock.
    ManualClock clock;
    signInAndSync(service);
    // Moves the clock and tells whether the client stayed quiet. Both conditions are needed: a
    // synchronisation that has begun may not have reached the service yet, and one that is over
    // leaves only its request behind.
    const auto idleFor = [&](auto duration) {
        service.clearRequests();
        clock.advance(duration);
        settle();
        return CloudManager::Instance().GetSyncState() == SyncState::Idle && service.requests("ucheck").isEmpty();
    };

    service.addFault({.match = "ucheck", .kind = Fault::Kind::Drop, .times = 1});
    EXPECT_TRUE(idleFor(299s));
    // The first interval is 300 seconds: 299 pass quietly and the next second starts a
    // synchronisation, which fails. The new value of 60 then governs the following one, with 59
    // quiet seconds and a start at the 60th. That start also shows that a failure does not stop
    // the timer.
    CRuntimeConfig::GetInstance().SetValue(CRuntimeConfig::kCloudSyncTimeKey, "60");
    EXPECT_EQ(nextSyncEnd([&] { clock.advance(1s); }), SyncCode::TransferFailed);
    EXPECT_TRUE(idleFor(59s));
    EXPECT_EQ(nextSyncEnd([&] { clock.advance(1s); }), SyncCode::Success);

    CUserInfoManager::Instance().Logout();
    EXPECT_TRUE(idleFor(600s));
}

TEST_F(CloudSync, ARequestBehindACancelledOneIsSent)
{
    // Results and failures share one counter, so a zero rules out both. The members are atomic
    // because the callbacks may arrive on another thread than the test's.
    struct Owner final : ZVSyncDelegate {
        void OnListResult(CSyncListResult) override { ++heard; }
        void OnSyncFinish() override { finished = true; }
        void OnSyncFail(SyncCode) override { ++heard; }
        std::atomic<int> heard = 0;
        std::atomic<bool> finished = false;
    } cancelled, waiting;

    auto& sender = ZVPlaylistSync::Instance();
    service.clearRequests();
    // Only requests with compress=yes are held. The first Send asks for that and the second does
    // not, so once the first is cancelled nothing on the service's side delays the second.
    service.addFault({.match = "compress=yes", .kind = Fault::Kind::Hold});
    ASSERT_TRUE(sender.Send(&cancelled, model().GetAllPlaylists(), {}, true));
    ASSERT_TRUE(sender.Send(&waiting, model().GetAllPlaylists(), {}, false));
    // Exactly one request has arrived: the second is still queued behind the held one when that is
    // cancelled.
    ASSERT_TRUE(waitUntil([this] { return service.requests("ucheck").size() == 1; }));
    sender.CancelRequests(&cancelled);
    EXPECT_TRUE(waitUntil([&] { return waiting.finished.load(); }));
    service.clearFaults();
    restartClient();
    EXPECT_EQ(waiting.heard, 3);
    // Checked after the hold was lifted and the client restarted, so a late answer to the
    // cancelled request has had its chance to show up.
    EXPECT_FALSE(cancelled.heard || cancelled.finished);
}

TEST_F(CloudSync, TheInterfaceMayReadWhileAnAnswerIsApplied)
{
    mirror().AddItemsToFavorites(firstSongs(300));
    syncNow();
    second.enter();
    // Makes sure the manager exists before the sign-in that it has to react to. nextSyncEnd is not
    // used here, because the test wants to read while the answer is still being applied.
    CloudManager::Instance();
    signIn(service, kMemberAccount);
    const MediaPlaylistPtr favorites = mirror().FavoritesPlaylist();
    favorites->loadContents();
    // Reads on while the lists arrive. A reader may see the favourites empty or with all 300
    // songs, but nothing in between, so the songs have to appear in one step.
    EXPECT_TRUE(waitUntil([&] {
        const qsizetype count = favorites->items().size();
        EXPECT_TRUE(count == 0 || count == 300);
        return mirror().IsFavorite(song(300)->persistentId) && count == 300;
    }));
    EXPECT_EQ(numbersOf(favorites->items()), numbersOf(firstSongs(300)));
}

} // namespace
