#include "catalogue/source/ZVRecommendManager.h"

#include "platform/Reachability.h"
#include "tests/ZVCloud/src/catalogue/CatalogueFixture.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"

namespace {

class RecommendId : public test::CatalogueFixture {
protected:
    static ZVRecommendManager& manager() { return ZVRecommendManager::instance(); }
};

TEST_F(RecommendId, IsFetchedKeptAndSent)
{
    manager().loadRecommendId();
    ASSERT_TRUE(test::waitUntil([] { return !manager().curRecommendId().isEmpty(); }));
    const QString id = manager().curRecommendId();

    const QStringList lengthAndText = service.requests("regsvr.auth").at(0).rawQuery.split(u'&');
    EXPECT_EQ(lengthAndText.at(0).toInt(), lengthAndText.at(1).size());
    QByteArray query = QByteArray::fromBase64(lengthAndText[1].toLatin1());
    for (qsizetype i = 0; i < query.size(); ++i)
        query[i] = static_cast<char>(query[i] ^ "quamtdr "[i % 8]);
    EXPECT_TRUE(query.startsWith("uid=&mac=" + CAppInfo::GetInstance().GetUserUuid().toUtf8() + "&hd="));

    test::restartClient();
    EXPECT_EQ(manager().curRecommendId(), id);
    load(&OnlineDataSource::loadSearchTipsWithKeyword, {"风"});
    EXPECT_EQ(service.requests("type=tips").at(0).params["uid"], id);
}

TEST_F(RecommendId, IsDueAfterADayOrWhenTheClockWentBack)
{
    test::ManualClock clock;
    const QDateTime stored = zv::Clock::now();
    manager().onCheckRecommendId({.data = "ID=77"});
    test::restartClient();

    for (const auto& [hours, due] : {std::pair{23, false}, {25, true}, {-1, true}}) {
        clock.setNow(stored.addSecs(hours * 3600));
        EXPECT_EQ(ZVBaseRecommandManager::instance().needCheckRecommendId(), due) << hours;
    }

    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    manager().loadRecommendId();
    zv::Reachability::instance().force(std::nullopt);
    load(&OnlineDataSource::loadSearchTipsWithKeyword, {"风"});
    EXPECT_TRUE(service.requests("regsvr.auth").isEmpty());
}

TEST_F(RecommendId, TakesOnlyASoundIdAndEscapesIt)
{
    manager().onCheckRecommendId({.data = "ID=42\r\n"});
    for (const char* refused : {"ID=0", "ID=", "ID= \r\n", "id=5", "ID=\xff", "ID=5\r\nHost: x"})
        manager().onCheckRecommendId({.data = refused});
    EXPECT_EQ(manager().curRecommendId(), "42");

    manager().onCheckRecommendId({.data = "ID=7&loginid=9"});
    load(&OnlineDataSource::requestRadio, {RadioRequestType::SongList, test::landmark::kFirstStation});
    EXPECT_EQ(service.requests("newradio.nr").at(0).params["kid"], "7&loginid=9");
}

} // namespace
