/*
 * Checks that a user's session, password and tokens are kept out of the userInfo table and still
 * come back with the user. Rows written by hand play the part of old data, and test::restartClient
 * separates what was stored from what was only in memory. With a keyring the secrets survive a
 * restart; without one a new secret lasts only until then. The remaining tests cover the setters
 * and the choice of the last user.
 */
#include "dbmgr/ZVDBService/ZVDBUserService.h"

#include "platform/Files.h"
#include "tests/ZVCloud/src/dbmgr/CloudDatabaseTest.h"
#include "tests/support/Desktop.h"
#include "tests/support/ManualClock.h"

namespace {

using namespace zvsync;
using namespace std::chrono_literals;

struct ZVDBUserServiceTest : CloudDatabaseTest {
    static ZVDBUserService& service() { return ZVDBUserService::GetInstance(); }
    QString secretColumns() const { return sql("SELECT sid, pwd, access_token, token_expired, open_id FROM userInfo"); }

    /// User 1234 with session 987 and password "hunter2", as versions before the secret store wrote them.
    void startWithOldRow() const
    {
        service();
        // The access token is written in plain form, unlike the uid, session, name and password,
        // and has to be read back unchanged.
        sql("INSERT INTO userInfo (uid, sid, name, pwd, access_token) VALUES ('MTIzNA==', 'OTg3', 'YWJj', "
            "'aHVudGVyMg==', 'old-token')");
        test::restartClient();
    }
    // value() throws for an unknown user, so the row must exist.
    static QStringList secretsOf(const QString& uid)
    {
        const CUserInfo user = service().GetUserInfo(uid).value();
        return {user.sid, user.pwd, user.accessToken};
    }
};

TEST_F(ZVDBUserServiceTest, AUserComesBackWholeWhileTheRowHoldsNoSecret)
{
    test::ManualClock clock;
    // Saving stamps the row with the current time, so the clock has to agree with the `time` given
    // to the user below.
    clock.setNow(QDateTime({2031, 5, 6}, {7, 8, 9}));
    const CUserInfo user{.uid = "1234",
                         .sid = "987",
                         .vip = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1LL << 40, 14, "soon"},
                         .name = "abc",
                         .pwd = "密码'",
                         .photo = "a.jpg",
                         .level = 3,
                         .is_merged = true,
                         .is_autologin = true,
                         .loginType = LoginType::QQ,
                         .nickName = "小泽",
                         .accessToken = "token",
                         .tokenExpired = "60",
                         .openId = "open",
                         .time = "2031-05-06 07:08:09"};
    ASSERT_TRUE(user.Save());

    EXPECT_EQ(service().GetUserInfo("1234"), user);
    // The gaps are the secret columns: sid after the uid, pwd after the name, and the token, its
    // expiry and the open id at the end.
    EXPECT_EQ(
        sql("SELECT * FROM userInfo"),
        "MTIzNA==||YWJj||小泽|a.jpg|3|1|2|3|4|14|soon|5|6|7|8|9|10|11|12|1099511627776|2|1|1|2031-05-06 07:08:09|||");
    EXPECT_TRUE(service().IsMerged("1234") && service().IsAutoLogin("1234") && service().HasAutoLoginUser());

    ASSERT_TRUE(service().DeleteUserInfo("1234"));
    EXPECT_FALSE(service().GetLastUserInfo());
    // The same uid returns as a bare row. Had the deletion left the secrets in their store, they
    // would turn up again here.
    sql("INSERT INTO userInfo (uid, name) VALUES ('MTIzNA==', '')");
    EXPECT_EQ(secretsOf("1234").join(""), "");
}

TEST_F(ZVDBUserServiceTest, EachStoringSetterReachesItsOwnColumn)
{
    // The saved row lacks the photo that `user` has, so the two start out different and only the
    // setters can make them equal.
    CUserInfo user{.uid = "7", .photo = "small.jpg"};
    ASSERT_TRUE(CUserInfo{.uid = "7"}.Save());
    // Each setter gets its own number, 101 to 114 for the integers and 115 to 119 for the texts,
    // so one that reaches another's column breaks the comparison.
    int number = 100;
    for (const auto set :
         {&CUserInfo::SetLevel, &CUserInfo::SetVipLevel, &CUserInfo::SetVipStatus, &CUserInfo::SetVipTotal,
          &CUserInfo::SetVipRemain, &CUserInfo::SetVipExpire, &CUserInfo::SetMp3Balance, &CUserInfo::SetApeBalance,
          &CUserInfo::SetMkvBalance, &CUserInfo::SetMvBalance, &CUserInfo::SetMp3Count, &CUserInfo::SetApeCount,
          &CUserInfo::SetMkvCount, &CUserInfo::SetMvCount})
        (user.*set)(++number, true);
    for (const auto set : {&CUserInfo::SetSid, &CUserInfo::SetName, &CUserInfo::SetPwd, &CUserInfo::SetNickName,
                           &CUserInfo::SetVipNextAvailDate})
        (user.*set)(QString::number(++number), true);
    user.SetVipSyncTime(1LL << 40, true);
    user.SetIsMerged(true, true);
    user.SetAutoLogin(true, true);
    user.SetPhoto300({}, true);

    const CUserInfo stored = service().GetUserInfo("7").value();
    // Storing stamps the row but not this object, so the time is taken over before comparing.
    user.time = stored.time;
    EXPECT_EQ(stored, user);
    EXPECT_EQ(secretColumns(), "||||");

    // With false the change stays in memory, which is why the row still says 101.
    user.SetLevel(1, false);
    EXPECT_TRUE(service().SetVipLevelAndStatus("7", 2, 3));
    EXPECT_EQ(sql("SELECT level, vip_level, vip_status FROM userInfo"), "101|2|3");
}

TEST_F(ZVDBUserServiceTest, TheLastUserIsTheOneStampedLast)
{
    test::ManualClock clock;
    const CUserInfo own{.uid = "1"}, weChat{.uid = "2", .loginType = LoginType::WeChat};
    const auto last = [] { return service().GetLastUserInfo().value().uid; };
    // The clock is not advanced between these saves, and user 2 was also the first to be saved;
    // the latest Save decides.
    ASSERT_TRUE(weChat.Save() && own.Save() && weChat.Save());
    EXPECT_EQ(last(), "2");
    EXPECT_EQ(service().GetLastUserInfoOfType(LoginType::Account).value().uid, "1");

    clock.advance(1s);
    service().SetAutoLogin("1", true);
    EXPECT_EQ(last(), "1");
    clock.advance(1s);
    // User 3 was never saved. Updating it returns true all the same, but does not make it the last
    // user.
    EXPECT_TRUE(service().UpdateUserInfo(weChat) && service().UpdateUserInfo({.uid = "3"}));
    EXPECT_EQ(last(), "2");
}

TEST_F(ZVDBUserServiceTest, SecretsOfAnOldRowMoveToTheKeyring)
{
    const test::Desktop desktop({.keyring = true});
    startWithOldRow();
    // Fetching the instance is enough to empty the columns; no user has to be read first.
    service();
    EXPECT_EQ(secretColumns(), "||||");
    // The write-ahead log is searched as well, because SQLite can leave overwritten content in
    // either file.
    for (const char* suffix : {"", "-wal"})
        EXPECT_FALSE(zv::readFile(path + suffix).value().contains("aHVudGVyMg==")) << suffix;

    test::restartClient();
    EXPECT_EQ(secretsOf("1234"), QStringList({"987", "hunter2", "old-token"}));
    test::restartClient();
}

TEST_F(ZVDBUserServiceTest, WithoutAKeyringAnOldRowIsReadUntilItIsSuperseded)
{
    startWithOldRow();
    ASSERT_TRUE(service().SetSid("1234", "555"));
    EXPECT_EQ(secretsOf("1234"), QStringList({"555", "hunter2", "old-token"}));

    test::restartClient();
    // The new session was held only in memory and is gone, but the old 987 must not come back in
    // its place. The password and token were not replaced and are still read from the row.
    EXPECT_EQ(secretsOf("1234"), QStringList({"", "hunter2", "old-token"}));
}

} // namespace
