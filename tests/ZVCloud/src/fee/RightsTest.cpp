/*
 * Compares what the client believes a listener may play or download with what the service really
 * hands out. The fixture fetches five songs while nobody is signed in, and the tests judge these
 * same songs again after changing the account, the server's switches, the clock or the service's
 * replies. What the client knows arrives in steps, memberships after signing in and purchases by a
 * query or by the hourly source, so most tests wait for the step they depend on. The last test
 * checks the badge rule by itself, without a service.
 */
#include "catalogue/requests/PlayAddress.h"
#include "dbmgr/ZVDBService/ZVDaoMusicFeeFlagService.h"
#include "fee/SongRights.h"
#include "fee/ZVMusicFeeAuthAdapter.h"
#include "fee/ZVMusicFeeBoughtRidsSource.h"
#include "fee/ZVMusicFeeConfig.h"
#include "fee/ZVMusicFeeVipConfig.h"
#include "platform/Notifications.h"
#include "tests/ZVCloud/src/comm/config/ServerConfigFile.h"
#include "tests/ZVCloud/src/fee/Listener.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"
#include "user/UserNotifications.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using namespace test;
using namespace test::landmark;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr qint64 kFree = kFirstSong;
constexpr qint64 kBought = kPurchaseSong;

class RightsTest : public testing::Test {
protected:
    // The order of the ids matters, since the expected lists below follow it. `service` is a
    // member, so it is already there when the body asks.
    RightsTest()
    {
        for (const auto& row : askAbout({kFree, kRefusedSong, kPackageSong, kBought, kPaidDownloadSong}).resultList)
            songs.append(row.toItem());
    }

    // Keeps the order of `songs`, so results can be compared element by element.
    template <class Test>
    QList<qint64> idsWhere(Test test) const
    {
        QList<qint64> ids;
        for (const OnlineMediaItemPtr& song : songs) {
            if (test(*song->itemInfo))
                ids.append(song->persistentId());
        }
        return ids;
    }

    QList<qint64> playable() const
    {
        return idsWhere([](const MediaItemInfo& song) { return canPlayMediaItem(song); });
    }

    QList<qint64> paidToDownload() const
    {
        return idsWhere([](const MediaItemInfo& song) {
            return !ZVMusicFeeAuthAdapter::currentUserHasAuth(song, MusicRight::Download, AudioQuality::High);
        });
    }

    /// Those for which the service gives an address.
    QList<qint64> served() const
    {
        return idsWhere([](const MediaItemInfo& song) {
            // A fresh inbox for each song, read before the next request, ties each answer to its
            // song. An empty address counts as a refusal.
            Inbox<QString> address;
            getRealMusicResourceURL(song.persistentId, AudioQuality::High, address.callback());
            return !address.next().isEmpty();
        });
    }

    // The ASSERT leaves only this helper: after a timeout the calling test is marked as failed but
    // carries on.
    static void awaitPurchases()
    {
        ZVMusicFeeBoughtRidsSource::shareIns().startManageSource();
        ASSERT_TRUE(waitUntil([] { return ZVMusicFeeBoughtRidsSource::shareIns().contains(kBought); }));
    }

    DevService service;
    OnlineMediaItemList songs;
};

TEST_F(RightsTest, ClientAndServiceAgreeForEveryKindOfListener)
{
    // kPaidDownloadSong is in both lists, free to hear but not to download. kRefusedSong is in
    // neither: it cannot be played, and paying is not what it lacks.
    const auto expectOnlyWhatIsFree = [this](const char* who) {
        SCOPED_TRACE(who);
        EXPECT_THAT(playable(), ElementsAre(kFree, kPaidDownloadSong));
        EXPECT_THAT(paidToDownload(), ElementsAre(kPackageSong, kBought, kPaidDownloadSong));
        // Polls because the service may still be catching up with a sign-out or a change of
        // account.
        EXPECT_TRUE(waitUntil([&] { return served() == playable(); }));
    };
    expectOnlyWhatIsFree("nobody");
    EXPECT_TRUE(ZVMusicFeeConfig::isVirtualAccount());

    signInWithRights(service);
    EXPECT_THAT(playable(), ElementsAre(kFree, kPackageSong, kPaidDownloadSong)) << "the purchase is not known yet";
    // The answer is what tells the client about the purchase; signing in brought only the package.
    askAbout({kBought});
    EXPECT_THAT(playable(), ElementsAre(kFree, kPackageSong, kBought, kPaidDownloadSong));
    EXPECT_THAT(paidToDownload(), IsEmpty());
    EXPECT_EQ(served(), playable());
    EXPECT_EQ(ZVMusicFeeUserManager::shareMgr().badgeImageName(), "user_package");
    EXPECT_THAT(idsWhere([](const MediaItemInfo& song) { return !isMediaItemFreeLocally(song); }),
                ElementsAre(kPackageSong, kBought, kPaidDownloadSong));

    // Loads the purchases first, so that signing out has something to forget. If they stayed,
    // kBought would still be playable.
    awaitPurchases();
    CUserInfoManager::Instance().Logout();
    settle();
    expectOnlyWhatIsFree("signed out");
    EXPECT_EQ(ZVMusicFeeUserManager::shareMgr().badgeImageName(), "");

    signInWithRights(service, kMemberAccount);
    expectOnlyWhatIsFree("a member whose package has expired");
    EXPECT_EQ(ZVMusicFeeUserManager::shareMgr().badgeImageName(), "user_vip");
}

TEST_F(RightsTest, AnAccountWithoutASessionWearsOnlyWhatItBought)
{
    const zvsync::CUserInfo user = signIn(service);
    ASSERT_TRUE(waitUntil([] { return ZVMusicFeeUserManager::shareMgr().badgeImageName() == "user_package"; }));

    zvsync::CUserInfo withoutSession = user;
    // A session of "0" makes this a virtual account, even though the uid is still the demo
    // account's.
    withoutSession.sid = "0";
    ASSERT_TRUE(CUserInfoManager::Instance().SetUserInfo(withoutSession));
    settle();
    ASSERT_TRUE(ZVMusicFeeConfig::isVirtualAccount());
    EXPECT_EQ(ZVMusicFeeUserManager::shareMgr().badgeImageName(), "user_vip_grey") << "the demo listener bought a song";
}

TEST_F(RightsTest, ABatchKeepsItsOrderAndCountsEachReason)
{
    // Starts from 7 so that a count carried over would show. Of the five songs, two are kept, two
    // need a package or a purchase, and one is refused.
    ZVMusicFeeStatistical batch{.feeCount = 7};
    EXPECT_THAT(filterFeeMediaItems(songs, batch), ElementsAre(songs.first(), songs.last()));
    EXPECT_THAT(batch, testing::FieldsAre(5, 2, 2, 1));
}

TEST_F(RightsTest, EachSwitchTurnsPaidMusicOffButNotOnceItHasBeenOn)
{
    // Each entry turns paid music off in its own way: by the setting itself, by the review flag
    // although the setting is on, or by the service's reply although the setting is on.
    const std::function<void()> switches[] = {
        [] { configureServer("vip_turn_on=false"); },
        [] { configureServer("vip_turn_on=true\nMacAppStoreReview=true"); },
        [this] {
            configureServer("vip_turn_on=true");
            service.addFault(
                {.match = "vip/v2/config", .kind = Fault::Kind::Reply, .body = R"({"errorcode":0,"open":false})"});
            ZVMusicFeeVipConfig::defaultVipConfig().refresh();
            ASSERT_TRUE(waitUntil([] { return !ZVMusicFeeVipConfig::defaultVipConfig().isOpen(); }));
        },
    };
    for (const auto& switchOff : switches) {
        configureServer("vip_turn_on=true");
        restartClient();
        // This read matters as well as checks: once the answer has been yes, it stays yes until a
        // restart, so the switch takes effect only after the second one.
        ASSERT_TRUE(ZVMusicFeeConfig::shareConfig().isMusicFeeOn());
        switchOff();
        EXPECT_TRUE(ZVMusicFeeConfig::shareConfig().isMusicFeeOn());

        restartClient();
        EXPECT_THAT(playable(), ElementsAre(kFree, kPackageSong, kBought, kPaidDownloadSong));
        EXPECT_THAT(paidToDownload(), IsEmpty());
        ZVMusicFeeStatistical batch;
        // With paid music off the batch filter lets all five songs through, including the refused
        // one that playable() still leaves out.
        EXPECT_EQ(filterFeeMediaItems(songs, batch), songs);
        EXPECT_THAT(batch, testing::FieldsAre(5, 5, 0, 0));
    }
    // The last switch is still in force, so even an account with a package wears no badge.
    signInWithRights(service);
    EXPECT_THAT(playable(), ElementsAre(kFree, kPackageSong, kBought, kPaidDownloadSong));
    EXPECT_EQ(ZVMusicFeeUserManager::shareMgr().badgeImageName(), "");
}

TEST_F(RightsTest, RightsOutlastARestartWithoutTheServiceUntilThePackageEnds)
{
    signInWithRights(service);
    awaitPurchases();
    const zvsync::CUserInfo user = signIn(service);
    service.stop();
    restartClient();
    // Puts the user back without the service, so the rights that follow can only come from what
    // was stored before the restart.
    ASSERT_TRUE(CUserInfoManager::Instance().SetUserInfo(user));
    settle();
    EXPECT_TRUE(ZVMusicFeeBoughtRidsSource::shareIns().contains(kBought));
    EXPECT_THAT(playable(), ElementsAre(kFree, kPackageSong, kBought, kPaidDownloadSong));

    ManualClock clock;
    // The end time itself already counts as expired: kPackageSong drops out at that very second,
    // while the purchase stays.
    clock.setNow(QDateTime::fromSecsSinceEpoch(ZVMusicFeeUserManager::shareMgr().musicPackageInfo().endTime));
    EXPECT_THAT(playable(), ElementsAre(kFree, kBought, kPaidDownloadSong));
    EXPECT_EQ(ZVMusicFeeUserManager::shareMgr().badgeImageName(), "user_package_grey");
}

TEST_F(RightsTest, PurchasesAreAskedForHourlyAndAFailureKeepsThem)
{
    ManualClock clock;
    signInWithRights(service);
    awaitPurchases();
    // Lets the changes caused by signing in finish before the observer starts to count.
    settle();
    QObject observer;
    int announcements = 0;
    zv::notifications::observe(zvNotificationUserVipInfoChanged, &observer, [&] { ++announcements; });

    service.clearRequests();
    service.addFault({.match = "music.pay", .times = 1});
    clock.advance(1h);
    // Waits until the hourly request has used up the single fault, which askAbout would otherwise
    // run into. Its own round trip then gives the failure time to arrive.
    ASSERT_TRUE(waitUntil([&] { return service.requests("music.pay").size() == 1; }));
    askAbout({kFree});
    EXPECT_TRUE(ZVMusicFeeBoughtRidsSource::shareIns().contains(kBought));

    // A successful reply replaces the whole set: song 5 comes in and kBought goes. The failed
    // refresh announced nothing, hence one announcement in all.
    service.addFault(
        {.match = "music.pay", .kind = Fault::Kind::Reply, .body = R"({"errorcode":0,"songs":[{"id":5}]})"});
    clock.advance(1h);
    ASSERT_TRUE(waitUntil([] { return ZVMusicFeeBoughtRidsSource::shareIns().contains(5); }));
    EXPECT_FALSE(ZVMusicFeeBoughtRidsSource::shareIns().contains(kBought));
    EXPECT_EQ(announcements, 1);
}

TEST_F(RightsTest, TheQueryFillsTheCacheByTheServicesClock)
{
    ManualClock clock;
    // Must be read before the clock goes back a year. A time stamp taken from the client's clock
    // would then fall short of it.
    const qint64 trueTime = zv::Clock::secondsSinceEpoch();
    clock.setNow(zv::Clock::now().addYears(-1));
    signIn(service);
    // Three ids give two results: one the service does not know is left out and does not make the
    // query fail.
    ASSERT_EQ(askAbout({kBought, kRefusedSong, 1}).resultList.size(), 2);

    const auto& cache = zvsync::ZVDaoMusicFeeFlagService::GetInstance();
    const zvsync::CMusicFeeFlagInfo bought = cache.GetFeeFlag(kBought).value();
    EXPECT_EQ(bought.user, QString::number(kDemoAccount.uid));
    EXPECT_EQ(bought.bought, 1);
    EXPECT_EQ(bought.fee, 0xff);
    EXPECT_GE(bought.utm, trueTime);
    EXPECT_EQ(cache.GetFeeFlag(kRefusedSong).value().copyright, 1);
}

TEST_F(RightsTest, TheQueryAlwaysCallsBack)
{
    for (const Fault::Kind kind : {Fault::Kind::Fail, Fault::Kind::Empty, Fault::Kind::Cut, Fault::Kind::Corrupt}) {
        // Each fault serves one request, so it cannot spill over into the next round. That
        // askAbout returns at all shows that the callback ran.
        service.addFault({.match = "music.pay", .kind = kind, .times = 1});
        EXPECT_FALSE(askAbout({kFree}).success()) << Fault::kKindNames[size_t(kind)];
    }

    Inbox<ZVMFNetDS_querySongIsboughtOrfeeResult> forged;
    // The account is real but the session is not, so the answer is an error from the service and
    // not a lost connection.
    ZVMusicFeeNetDataSource::shareIns().startQueryBoughtMusics(forged.callback(), kDemoAccount.uid, 1);
    EXPECT_EQ(forged.next().errorcode, 2);

    service.stop();
    EXPECT_FALSE(askAbout({kFree}).success());
    // Asking about no songs succeeds even with the service stopped, so it does not depend on a
    // reply.
    EXPECT_TRUE(askAbout({}).success());
}

TEST(BadgeTest, TheFirstRuleThatAppliesWins)
{
    using enum RightState;
    // As the cases show, an active second state beats an active first, which beats an active
    // third. Only then do expired ones count, the second again before the first, and an expired
    // third state alone gives no badge.
    const auto badge = &ZVMusicFeeUserManager::getRightCircularIconByMusicPackgeState;
    EXPECT_EQ(badge(Active, Active, Active), "user_vip");
    EXPECT_EQ(badge(Active, Expired, Active), "user_package");
    EXPECT_EQ(badge(Expired, Expired, Active), "vip16");
    EXPECT_EQ(badge(Expired, Expired, Expired), "user_vip_grey");
    EXPECT_EQ(badge(Expired, None, Expired), "user_package_grey");
    EXPECT_EQ(badge(None, None, Expired), "");
}

} // namespace
