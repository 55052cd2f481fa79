/*
 * Checks the cache of fee flags, which holds one row per song and user. RequestIdentity supplies
 * the current user: when signed out, reads accept another user's row but writes go to user 0. A
 * list's refresh time shares the table under user -1, so song reads must pass over it.
 */
#include "dbmgr/ZVDBService/ZVDaoMusicFeeFlagService.h"

#include "comm/request/RequestIdentity.h"
#include "tests/ZVCloud/src/dbmgr/CloudDatabaseTest.h"

namespace {

using namespace zvsync;

struct ZVDaoMusicFeeFlagServiceTest : CloudDatabaseTest {
    static void signIn(const QString& uid)
    {
        RequestIdentity::shared().setSource(RequestIdentity::Field::UserId, [uid] { return uid; });
    }
    QString rows() const { return sql("SELECT rid, user, bought, fee, utm FROM MusicFeeFlagCacheInfo"); }

    ZVDaoMusicFeeFlagService& service = ZVDaoMusicFeeFlagService::GetInstance();
};

TEST_F(ZVDaoMusicFeeFlagServiceTest, SignedOutReadsAnyUserButWritesOnlyItsOwnRow)
{
    const CMusicFeeFlagInfo bought{1, 5, "7", 1, 1LL << 40, 100, 1, 2};
    ASSERT_TRUE(service.SaveFeeFlag(bought));
    // The row found belongs to user 7, so its fee is passed on but its purchase is not.
    const auto seen = service.GetFeeFlag(5).value();
    EXPECT_EQ(std::pair(seen.fee, seen.bought), std::pair(1LL << 40, 0LL));

    EXPECT_TRUE(service.SaveFeeFlag({.rid = 5, .user = "0", .fee = 3, .utm = 200}));
    // Without a user the flag goes to the row of user 0, replacing the fee of 3 saved just before.
    EXPECT_TRUE(service.SaveFeeFlag({.rid = 5, .fee = 4, .utm = 300}));
    EXPECT_EQ(rows(), "5|7|1|1099511627776|100 5|0|0|4|300");
    EXPECT_EQ(service.GetFeeFlag(5).value().fee, 4);
    EXPECT_EQ(service.GetFirstFee(5), 1LL << 40);

    signIn("7");
    EXPECT_EQ(service.GetFeeFlag(5), bought);
    signIn("8 OR 1");
    EXPECT_FALSE(service.GetFeeFlag(5));
}

TEST_F(ZVDaoMusicFeeFlagServiceTest, AListsRefreshTimeIsNotTheFlagOfTheSongWithItsId)
{
    EXPECT_FALSE(service.GetListRefreshTime(5));
    EXPECT_TRUE(service.SetListRefreshTime(5, 100) && service.SetListRefreshTime(5, 200));
    EXPECT_FALSE(service.GetFeeFlag(5));
    EXPECT_FALSE(service.GetFirstFee(5));

    EXPECT_TRUE(service.SaveFeeFlag({.rid = 5}) && service.SetFeeAndTime(5, 9, 300));
    EXPECT_EQ(service.GetListRefreshTime(5), 200);
    EXPECT_EQ(rows(), "5|-1|0|0|200 5|0|0|9|300");
}

TEST_F(ZVDaoMusicFeeFlagServiceTest, AFeeIsInsertedOnceAndThenUpdated)
{
    service.SetFee(1, 10);
    signIn("7");
    service.SetFeeAndBought(1, 20, 0);
    // User 7 now has a row of its own, so this updates it, and the purchase outlasts the SetFee
    // that follows.
    service.SetFeeAndBought(1, 21, 1);
    service.SetFee(1, 22);
    EXPECT_EQ(rows(), "1|0|null|10|null 1|7|1|22|null");
    EXPECT_EQ(service.GetFeeFlag(1).value().fee, 22);
}

TEST_F(ZVDaoMusicFeeFlagServiceTest, RowsAreChangedAndRemovedByIdUserOrAge)
{
    for (const char* user : {"1", "2", "3", "4"})
        service.InsertFeeFlag({.rid = 5, .user = user});
    service.UpdateFeeFlag({.id = 1, .fee = 8, .utm = 100});
    service.UpdateFeeFlagOfUser({.rid = 5, .user = "2", .utm = 101});
    // The limit itself is kept: row 1 at 100 stays, row 2 at 101 goes.
    service.DeleteFeeFlagsNewerThan(100);
    service.DeleteFeeFlag(3);
    service.DeleteFeeFlagOfUser("4", 5);
    EXPECT_EQ(rows(), "5|1|0|8|100");
    EXPECT_EQ(service.GetFeeFlagById(1).value().user, "1");
}

} // namespace
