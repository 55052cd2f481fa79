/*
 * Loads pages, searches, details and radio through OnlineDataSource and checks the reply, the
 * cache and the requests the service saw. The fixture turns each asynchronous load into a call
 * that returns its OnCompleteParam, whose raw data the cases pass to OnlineDataParser. Whether the
 * cache was used shows in the number of requests. Those counts run on through a case unless it
 * clears them, so the order of loads matters.
 */
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "catalogue/parser/OnlineDataParser.h"
#include "comm/json/ZVCJSON.h"
#include "comm/statistics/LogManager.h"
#include "platform/PropertyList.h"
#include "platform/Reachability.h"
#include "tests/ZVCloud/src/catalogue/AppConfig.h"
#include "tests/ZVCloud/src/catalogue/CatalogueFixture.h"
#include "tests/support/ManualClock.h"

namespace {

namespace landmark = test::landmark;
using Kind = CatalogueKind;
using Source = OnlineDataSource;
using Type = OnlineItemType;
using test::Fault;

// Adds short forms for the two usual loads, page and search, and for looking at their results and
// at the cache folder.
class CatalogueLoads : public test::CatalogueFixture {
protected:
    OnCompleteParam page(const MusicLibLoadPara& para) { return load(&Source::loadMusicLibWithPara, para); }

    // The item type is passed twice, in the parameters and as a number. With single set, the
    // request asks for one row instead of 300.
    OnCompleteParam search(const QString& keyword, Type type, bool single = false)
    {
        return await([&](auto done) {
            Source::instance().loadNewSearchDataWithPara({.keyword = keyword, .srhItemType = type}, done,
                                                         static_cast<int>(type), single);
        });
    }

    // Joins the items of all sections. A reply that can't be parsed gives an empty list, so a case
    // fails on its count and not on an exception.
    static OnlineItemList itemsOf(const OnCompleteParam& reply)
    {
        OnlineItemList items;
        for (const auto& section : OnlineDataParser::parseVaredMusicLib(reply.data).value_or(SectionItemList()))
            items += section.items;
        return items;
    }

    static QStringList cacheFiles()
    {
        return QDir(CAppInfo::GetInstance().folders().musicLibDir).entryList(QDir::Files);
    }

    // Stays constant so that cases change their own copy and can still make the plain request
    // afterwards.
    const MusicLibLoadPara freeList{.type = Kind::SubList, .persistentId = landmark::kFreeSongList, .digest = "8"};
};

TEST_F(CatalogueLoads, EveryPageKindComesFromTheNetworkAndThenFromTheCache)
{
    // Pairs each page with a type of item that must occur in it at least once. Other types may be
    // there as well.
    const std::pair<MusicLibLoadPara, Type> pages[] = {
        {{.type = Kind::Recommend, .digest = "0"}, Type::Songlist},
        {{.type = Kind::RecommendNew, .digest = "0"}, Type::List},
        {{.type = Kind::RecommendSections, .digest = "0"}, Type::Songlist},
        {{.type = Kind::TagList, .digest = "10000", .count = 20, .reqDict = {{"format", "hot"}}}, Type::Songlist},
        {{Kind::TagSonglist, landmark::kLargeCategory, "10000", {}, 100, 100}, Type::Songlist},
        {{.type = Kind::MusicLib}, Type::List},
        {freeList, Type::Music},
        {{Kind::SubList, 87235, "32", "电台"}, Type::List},
        {{Kind::ArtistMusic, landmark::kProlificArtist, "4", {}, 0, 50}, Type::Music},
        {{Kind::AlbumMusic, landmark::kSamplerAlbum, "13"}, Type::Music},
        {{Kind::ArtistAlbums, landmark::kProlificArtist, "4", {}, 0, 50}, Type::Album},
        {{.type = Kind::TraverseSonglists, .count = 100}, Type::Songlist},
        {{Kind::Zone, landmark::kSpecialZone, "43"}, Type::Songlist},
        {{Kind::MoreSonglist, landmark::kLargeCategory, "5", {}, 0, 50}, Type::Songlist},
        {{.type = Kind::MorePersonality, .count = 50}, Type::Songlist},
    };
    for (const auto& [para, type] : pages) {
        SCOPED_TRACE(static_cast<int>(para.type));
        const OnCompleteParam fresh = page(para);
        EXPECT_GT(std::ranges::count(itemsOf(fresh), type, &OnlineItemInfo::itemType), 0);
        EXPECT_EQ(fresh.persistentId, para.persistentId);

        // Clearing here makes the next check cover the second load alone. That load must reach the
        // network not at all and return the same data, path and id as the first.
        service.clearRequests();
        const OnCompleteParam cached = page(para);
        EXPECT_TRUE(service.requests("type=").isEmpty());
        EXPECT_EQ(std::tie(cached.data, cached.completePath, cached.persistentId),
                  std::tie(fresh.data, fresh.completePath, fresh.persistentId));
    }
}

TEST_F(CatalogueLoads, EveryShippedCategoryHasSongLists)
{
    // Goes through the category list built into the resources and loads a page for each entry. An
    // entry with id 0 stands for all song lists and uses TraverseSonglists, digest 5 uses SubList,
    // and the rest stay with TagSonglist.
    const QVariantMap groups = zv::plist::read(":/MusicList.plist").value().toMap();
    QStringList titles;
    for (const QVariant& group : groups) {
        for (const QVariant& element : group.toList()) {
            const QVariantMap entry = element.toMap();
            MusicLibLoadPara para{Kind::TagSonglist, entry["persistentId"].toLongLong(), entry["digest"].toString()};
            para.count = 100;
            if (para.persistentId == 0)
                para.type = Kind::TraverseSonglists;
            else if (para.digest == "5")
                para.type = Kind::SubList;
            titles.append(entry["title"].toString());
            EXPECT_FALSE(itemsOf(page(para)).isEmpty()) << qPrintable(titles.last());
        }
    }
    // Keeps the case from passing on an empty or unreadable list, for which the loops above would
    // check nothing.
    EXPECT_THAT(titles,
                testing::IsSupersetOf({"全部", "Zeva原创", "DJ", "动漫", "影视", "经典", "小清新", "中国风", "校园"}));
}

TEST_F(CatalogueLoads, PagesOfAListJoinUp)
{
    MusicLibLoadPara para = freeList;
    const OnlineItemList whole = itemsOf(page(para));
    ASSERT_EQ(whole.size(), 45);

    // The list has 45 songs, so 20 from position 40 gives the last 5. The total stays 45, and the
    // first of the five must be the song at index 40 of the whole list, with no gap or overlap.
    para.start = 40;
    para.count = 20;
    const SectionItemInfo last = OnlineDataParser::parseVaredMusicLib(page(para).data).value().at(0);
    EXPECT_EQ(last.total, 45);
    ASSERT_EQ(last.items.size(), 5);
    EXPECT_EQ(last.items[0]->persistentId(), whole[40]->persistentId());
}

TEST_F(CatalogueLoads, ForcedStaleAndOfflineLoadsPassTheCacheBy)
{
    test::ManualClock clock;
    MusicLibLoadPara para = freeList;
    page(para);
    // The same page is in the cache by now, yet forced sends a second request.
    para.forced = true;
    page(para);
    EXPECT_EQ(service.requests("sub_list").size(), 2);

    // Seven hours later the unforced page is requested again, so its age alone rules out the
    // cached copy.
    clock.setNow(zv::Clock::now().addSecs(7 * 3600));
    page(freeList);
    EXPECT_EQ(service.requests("sub_list").size(), 3);

    // The copy renewed a moment ago is still fresh, but without a network the load reports an
    // offline error instead of returning it. The id comes back even so, which lets the caller
    // match the answer to its request.
    service.stop();
    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    const OnCompleteParam offline = page(freeList);
    EXPECT_TRUE(offline.error && offline.error->isOffline());
    EXPECT_EQ(offline.persistentId, freeList.persistentId);
}

TEST_F(CatalogueLoads, OnlyCachedFrontPagesAreReported)
{
    // The settings are in place before the log manager starts.
    test::useAppConfig("RECOMMPAGE=true\nLISTPAGE=true\nHSY_LOG_PERCENT=100");
    LogManager::GetInstance().Start();
    const MusicLibLoadPara front{.type = Kind::RecommendNew, .persistentId = 5, .digest = "0"};
    // Four loads lead to one report. The two of freeList are of a kind that isn't reported, and
    // the first of front comes from the network; the second front load comes from the cache and is
    // logged. TID and DIG in the expected text are its id 5 and digest "0".
    for (const MusicLibLoadPara& para : {freeList, freeList, front, front})
        page(para);

    const auto reports = [&] { return service.statistics().filter("PAGE"); };
    ASSERT_TRUE(test::waitUntil([&] { return !reports().isEmpty(); }));
    ASSERT_EQ(reports().size(), 1);
    EXPECT_THAT(reports()[0].toStdString(),
                testing::ContainsRegex("ACT:RECOMMPAGE.*\\|H:-1\\|DURATION:[0-9]+\\|CANCEL:no.*TID:5\\|DIG:0\\|RTP:2"));
}

TEST_F(CatalogueLoads, DamagedRepliesGiveNothingAndAreNotCached)
{
    using enum Fault::Kind;
    for (const Fault::Kind kind : {Fail, Empty, Cut, Corrupt}) {
        SCOPED_TRACE(Fault::kKindNames.at(static_cast<size_t>(kind)));
        service.clearFaults();
        // The fault names no address, since page, search and detail requests alike are to be hit.
        // The former fault is cleared first so that the kinds don't mix.
        service.addFault({.kind = kind});
        for (const OnCompleteParam& reply :
             {page(freeList), page({.type = Kind::RecommendSections}), search("风", Type::Music),
              load(&Source::getDetailedInfoPara, {landmark::kSamplerAlbum, DetailedType::Album})}) {
            EXPECT_TRUE(reply.error);
            EXPECT_EQ(reply.data.size(), 0);
        }
        // Checked after each kind of fault: a damaged reply left in the cache would otherwise be
        // served to later loads.
        EXPECT_EQ(cacheFiles(), QStringList());
    }
}

TEST_F(CatalogueLoads, SearchesFindEachKind)
{
    // The keywords are taken from the service's own songs and lists, so each search is sure to
    // have a match there.
    const auto song = zv::itemsOfClass<OnlineMediaItemInfo>(itemsOf(page(freeList))).at(0);
    const QString listName = itemsOf(page({.type = Kind::TraverseSonglists, .count = 1})).at(0)->title();
    const std::pair<Type, QString> searches[] = {{Type::Music, song->title()},
                                                 {Type::Artist, song->artist()},
                                                 {Type::Album, song->album()},
                                                 {Type::Songlist, listName}};
    for (const auto& [type, keyword] : searches) {
        const QByteArray reply = search(keyword, type).data;
        const SearchResults results = OnlineDataParser::parseSrhJSonToArr(type, reply).value();
        EXPECT_GT(results.hitCount, 0);
        EXPECT_GT(std::ranges::count(results.items, keyword, &OnlineItemInfo::title), 0) << qPrintable(keyword);
        // The repeated search must return the same bytes from the cache. Four kinds searched twice
        // therefore make four requests, not eight.
        EXPECT_EQ(search(keyword, type).data, reply);
    }
    ASSERT_EQ(service.requests("r.s?").size(), 4);
    EXPECT_EQ(service.requests("r.s?")[0].params["rn"], "300");

    const QByteArray tips = load(&Source::loadSearchTipsWithKeyword, {song->title().first(1)}).data;
    EXPECT_FALSE(OnlineDataParser::parseSearchTipsWith(tips).words.isEmpty());
}

TEST_F(CatalogueLoads, KeywordsStayOutOfPathsAndQueries)
{
    // The keywords hold a slash, a path upwards, characters with a meaning in queries, and 300
    // characters that need 900 bytes in UTF-8, more than common file systems allow in a name. Each
    // must reach the service unchanged.
    const QStringList keywords{"AC/DC", "../../x", "a b&ft=artist#%2", QString(300, u'长')};
    for (const QString& keyword : keywords) {
        EXPECT_FALSE(search(keyword, Type::Music, true).error);
        const test::SeenRequest seen = service.requests("r.s?").last();
        EXPECT_EQ(seen.params["all"], keyword);
        // The "&ft=artist" inside a keyword must not become a parameter of its own. ft stays
        // "music" and rn is "1" because of the single flag, which gives "music1".
        EXPECT_EQ(seen.params["ft"] + seen.params["rn"], "music1");

        load(&Source::loadSearchTipsWithKeyword, {keyword});
        EXPECT_EQ(service.requests("type=tips").last().params["word"], keyword);
    }
    // One file for each keyword in this folder: none escaped by its path, failed on its name or
    // shared a name with another. The tips add no file here.
    EXPECT_EQ(cacheFiles().size(), keywords.size());
}

TEST_F(CatalogueLoads, UnknownKindsAreNeverSent)
{
    // An item type without a search and a detail type of None are refused with -100 before a
    // request is made.
    EXPECT_EQ(search("风", Type::MVList).errorCode(), -100);
    EXPECT_EQ(load(&Source::getDetailedInfoPara, {1, DetailedType::None}).errorCode(), -100);
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(CatalogueLoads, DetailsAndAnchorRadioAreCachedButTheDailyListIsNot)
{
    // The second round shows what was cached. Three details loaded twice make 3 requests and the
    // anchor radio makes 1, while the daily list is fetched in both rounds and makes 2.
    for (int round = 0; round < 2; ++round) {
        for (const DetailedInfoReq& para : {DetailedInfoReq{landmark::kSamplerAlbum, DetailedType::Album},
                                            {landmark::kProlificArtist, DetailedType::Artist},
                                            {landmark::kFreeSongList, DetailedType::Songlist}})
            EXPECT_TRUE(objectFromDataByZVCJSON(load(&Source::getDetailedInfoPara, para).data).isObject());

        const OnCompleteParam anchor =
            load(&Source::getAnchorRadioMusicPara, {.persistentId = 9, .reqDict = {{"format", "category_all"}}});
        EXPECT_EQ(anchor.persistentId, 9);
        EXPECT_TRUE(objectFromDataByZVCJSON(anchor.data).isObject());

        const QByteArray daily = load(&Source::getRecDayMusicPara, {.type = Kind::DailyRecommend}).data;
        EXPECT_FALSE(objectFromDataByZVCJSON(daily).toArray().isEmpty());
    }
    EXPECT_EQ(service.requests("basedata.s").size(), 3);
    EXPECT_EQ(service.requests("api/fm").size(), 1);
    EXPECT_EQ(service.requests("rcm_discover").size(), 2);
}

TEST_F(CatalogueLoads, RadioGoesOnFromItsOffset)
{
    RadioRequestParameter para{RadioRequestType::SongList, landmark::kFirstStation};
    const RadioSongBatch first = OnlineDataParser::parseRadioList(load(&Source::requestRadio, para).data).value();
    // The offset from the first batch is the start of the next request. Without it the station
    // could begin again with the same songs.
    para.start = first.offset;
    const RadioSongBatch second = OnlineDataParser::parseRadioList(load(&Source::requestRadio, para).data).value();

    ASSERT_EQ(first.songs.size(), 5);
    EXPECT_NE(second.songs.at(0)->persistentId, first.songs[0]->persistentId);
    EXPECT_EQ(service.requests("newradio.nr")[0].params["uid"], "0");
}

} // namespace
