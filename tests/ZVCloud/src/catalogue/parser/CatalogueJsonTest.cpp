/*
 * Feeds hand-written replies to the static parse functions of OnlineDataParser and compares the
 * records that come back. Search replies mostly pass through the search helper, which unwraps the
 * parsed result and picks out the items of one class; cases about refusal or hit counts call the
 * parser directly. Radio batches, banner sections and the line-based search tips have their own
 * entry points and are checked in the same way. The cases share no state, so they can run in any
 * order.
 */
#include "catalogue/items/ArtistItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/MVItems.h"
#include "catalogue/parser/OnlineDataParser.h"

#include <QJsonDocument>

namespace {

using Type = OnlineItemType;

// Calling value() means the reply must have parsed, even if it holds no usable rows. A case that
// expects a refusal has to call the parser itself and test the result.
template <class Item>
QList<std::shared_ptr<Item>> search(Type type, const QByteArray& json)
{
    return zv::itemsOfClass<Item>(OnlineDataParser::parseSrhJSonToArr(type, json).value().items);
}

TEST(SearchJson, ReadsSongs)
{
    // The rows go from well formed to poor. In the first, "&quot" has no closing semicolon and
    // must still become a quotation mark, the numbers come as strings, and level h gives High.
    const auto songs = search<OnlineMediaItemInfo>(Type::Music, R"({"abslist":[
        {"MUSICRID":"MUSIC_123","SONGNAME":"&quot海&quot","DURATION":"200","ONLINE":"1","NEW":1,"PAY":"524288",
         "MINFO":"level:h,format:mp3"},
        {"MUSICRID":5,"MUSICID":"MUSIC_7","PAY":1,"pay_flag":"2"},
        {"MUSICRID":"MUS","ONLINE":true,"disable":true}]})");
    ASSERT_EQ(songs.size(), 3);
    EXPECT_EQ(songs[0]->title(), "\"海\"");
    EXPECT_EQ(songs[0]->duration(), 200);
    EXPECT_EQ(songs[0]->mediaType(), MediaType::Online);
    EXPECT_EQ(songs[0]->mediaQualityInfo().quality(), AudioQuality::High);
    EXPECT_TRUE(songs[0]->hasExtendValue("NEW"));

    // The second row has a number where MUSICRID should be text, so the id comes from MUSICID:
    // "MUSIC_7" gives 7. Its pay_flag "2" wins over PAY 1, and without an ONLINE entry it is
    // refused (1). In the third, "MUS" is too short to hold an id and gives 0, and disable refuses
    // the song although ONLINE is true.
    const std::tuple<qint64, qint64, int> idPayAndRefusal[] = {{123, 524288, 0}, {7, 2, 1}, {0, 0, 1}};
    for (qsizetype i = 0; i < songs.size(); ++i) {
        EXPECT_EQ(std::tuple(songs[i]->persistentId(), songs[i]->chargeStatus(), songs[i]->copyrightFlag()),
                  idPayAndRefusal[i]);
    }
}

TEST(SearchJson, KeepsNoMoreRowsThanAsked)
{
    // 499 equal rows and one empty object make 500. The empty row counts as a record too, so the
    // default limit must let through at least 500, while an explicit 300 cuts the list there.
    const QByteArray reply = R"({"abslist":[)" + QByteArray(R"({"MUSICRID":"MUSIC_1"},)").repeated(499) + "{}]}";
    EXPECT_EQ(OnlineDataParser::parseSrhJSonToArr(Type::Music, reply, 300)->items.size(), 300);
    EXPECT_EQ(OnlineDataParser::parseSrhJSonToArr(Type::Music, reply)->items.size(), 500);
}

TEST(SearchJson, ReadsTheOtherKindsUnderEitherSpelling)
{
    // Both spellings stand side by side to show which one counts. A zero ALBUMID and an empty
    // ARTIST give way to albumid 55 and artist 林, and pub wins over RELEASEDATE although both are
    // filled. The relative "a.jpg" is put behind BASEPICPATH.
    const auto album = search<OnlineAlbumItemInfo>(Type::Album, R"({"BASEPICPATH":"http://p/","albumlist":[
        {"ALBUMID":0,"albumid":"55","name":"远","ARTIST":"","artist":"林","pic":"a.jpg","RELEASEDATE":"old","pub":"new",
         "musicnum":9}]})")
                           .value(0);
    ASSERT_TRUE(album);
    EXPECT_EQ(album->persistentId(), 55);
    EXPECT_EQ(album->title() + album->artist() + album->publish + album->imageUrl, "远林newhttp://p/a.jpg");
    EXPECT_EQ(album->musicCnt, 9);

    // A MUSICCNT of 0 counts as absent, so SONGNUM supplies the 30. With no picture in the row
    // imageUrl stays empty, which is why the joined text is the name alone.
    const auto artist = search<OnlineArtistItemInfo>(
                            Type::Artist, R"({"abslist":[{"ARTISTID":"4","ARTIST":"林","MUSICCNT":0,"SONGNUM":30}]})")
                            .value(0);
    ASSERT_TRUE(artist);
    EXPECT_EQ(artist->title() + artist->imageUrl, "林");
    EXPECT_EQ(artist->musicCnt, 30);

    // 9007199254740993 is 2^53 + 1, the first whole number a double can't hold. Reading the id
    // through a double would give ...992. The digest "8" isn't in the reply; the parser supplies
    // it for song lists.
    const auto list = search<OnlineSonglistItemInfo>(
                          Type::Songlist, R"({"abslist":[{"playlistid":9007199254740993,"name":"夜","playcnt":"12"}]})")
                          .value(0);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->persistentId(), 9007199254740993);
    EXPECT_EQ(list->digest, "8");
    EXPECT_EQ(list->listenCnt, 12);

    // Videos are read from mvlist; taking abslist instead would give two records. "1,234" loses
    // its comma and becomes 1234, while "many" has no number and becomes 0.
    const auto videos = search<OnlineMVItemInfo>(
        Type::MV, R"({"abslist":[{},{}],"mvlist":[{"MUSICRID":"MUSIC_8","PLAYCNT":"1,234","FAVORCNT":"many"}]})");
    ASSERT_EQ(videos.size(), 1);
    EXPECT_EQ(std::tuple(videos[0]->persistentId(), videos[0]->listenCnt, videos[0]->favorCnt), std::tuple(8, 1234, 0));
}

TEST(SearchJson, CountsHitsAndMendsStrayBackslashes)
{
    // Hit and HIT are both zero, so the count is taken from total. In the title the backslash
    // stands before the closing quotation mark and would escape it, leaving the JSON unreadable;
    // the parser has to turn it into an apostrophe first.
    const auto results = OnlineDataParser::parseSrhJSonToArr(
        Type::Music, R"({"Hit":0,"HIT":"0","total":"57","abslist":[{"SONGNAME":"Rockin\"}]})");
    ASSERT_TRUE(results);
    EXPECT_EQ(results->hitCount, 57);
    ASSERT_EQ(results->items.size(), 1);
    EXPECT_EQ(results->items[0]->title(), "Rockin'");
}

TEST(SearchJson, WronglyTypedAndTruncatedRepliesGiveNoRecords)
{
    const QByteArray whole = R"({"abslist":[{"name":"夜"}]})";
    // Cuts the reply at each length from 0 to one byte short of whole. Some cuts fall inside the
    // three UTF-8 bytes of 夜.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(OnlineDataParser::parseSrhJSonToArr(Type::Songlist, whole.first(length))) << length;

    // These replies are valid JSON of the wrong shape. They differ from truncated ones: parsing
    // succeeds and gives an empty list, or value() in the helper would fail.
    for (const char* reply :
         {"[]", R"({"abslist":"x","albumlist":{}})", R"({"abslist":[1,null,[]],"albumlist":["x"]})"}) {
        for (const Type type : {Type::Music, Type::MV, Type::Songlist, Type::Album, Type::Artist, Type::Skin})
            EXPECT_TRUE(search<OnlineItemInfo>(type, reply).isEmpty()) << reply;
    }
    // A row that is an object is kept even when its fields have the wrong type; the number 3 as a
    // name just leaves the title empty.
    const auto odd = search<OnlineSonglistItemInfo>(Type::Songlist, R"({"abslist":[{"playlistid":[],"name":3}]})");
    EXPECT_EQ(odd.at(0)->title(), "");
}

TEST(RadioJson, ReadsABatch)
{
    // The text "junk" is skipped, which leaves four songs from five entries. Where mediacode names
    // several formats the best one counts, so "MP3128|MP3H" gives Super. A mediacode that isn't
    // text falls back to Smooth. Offset and fid are read from a string and a number alike.
    const auto batch = OnlineDataParser::parseRadioList(R"({"state":"success","offset":"15","fid":7,"lists":[
        {"id":"11","songname":"海","artist":"林","paytag":3,"mediacode":"MP3128|MP3H"}, "junk",
        {"id":12,"mediacode":"ALFLAC"}, {"id":13,"mediacode":"WMA128"}, {"id":14,"mediacode":5}]})");
    ASSERT_TRUE(batch);
    EXPECT_EQ(std::pair(batch->offset, batch->fid), (std::pair<qint64, qint64>(15, 7)));
    QList<AudioQuality> qualities;
    for (const MediaItemPtr& song : batch->songs)
        qualities.append(song->mediaQualityInfo.quality());
    using enum AudioQuality;
    ASSERT_THAT(qualities, testing::ElementsAre(Super, Lossless, High, Smooth));
    EXPECT_EQ(batch->songs[0]->title + batch->songs[0]->artist + batch->songs[0]->uniqueId(), "海林11");

    // A state other than success refuses the batch even though its list has a song.
    for (const char* refused : {"", "[]", R"({"state":"fail","lists":[{"id":1}]})", R"({"state":"success","lis)"})
        EXPECT_FALSE(OnlineDataParser::parseRadioList(refused)) << refused;
}

TEST(BannerJson, KeepsTheSourcesItKnows)
{
    // Source 2 and the bare 7 are dropped, and the order of the rest is kept. Source 13 makes an
    // album and 1 a billboard, whether written as text or number. The source also becomes the
    // digest, hence the "13" at the start of the joined text, and extend is split at the bar.
    const auto section = OnlineDataParser::parseDataFromJSON(QJsonDocument::fromJson(R"({"list":[
        {"source":2,"sourceId":1}, 7, {"source":"13","sourceId":"20","pic2017":"p","name":"远","extend":"NEW|HOT"},
        {"source":1,"sourceId":30}]})")
                                                                 .object());
    ASSERT_EQ(section.items.size(), 2);
    const OnlineItemInfo& album = *section.items[0];
    EXPECT_EQ(album.itemType, Type::Album);
    EXPECT_EQ(album.persistentId(), 20);
    EXPECT_EQ(album.digest + album.imageUrl + album.title() + album.extendList.join('+'), "13p远NEW+HOT");
    EXPECT_EQ(section.items[1]->itemType, Type::Billboard);
}

TEST(SearchTipsText, ReadsWholeLinesOnly)
{
    // A blank line must follow the first line, or nothing is read, as in the HITNUM=3 case. A word
    // is kept if its line ends in CRLF, its key is exactly RELWORD and its value is non-empty
    // valid UTF-8; text after a later "=" belongs to it. Three blank lines in a row end the
    // reading, so 风 is lost there. Words are cut to 255 characters. HITNUM=0 discards the words,
    // but a missing HITNUM does not.
    const struct {
        QByteArray reply;
        int hits;
        QStringList words;
    } cases[] = {
        {"HITNUM=2\r\n\r\nINDEX=0\r\nRELWORD=海 a=b\r\n\r\nRELWORD=风\r\n", 2, {"海 a=b", "风"}},
        {"HITNUM=2\r\n\r\nRELWORD=海\r\n\r\nRELWORD=cut sho", 2, {"海"}},
        {"HITNUM=0\r\n\r\nRELWORD=海\r\n", 0, {}},
        {"OTHER=1\r\n\r\nRELWORD=\r\nRELWORDS=x\r\nRELWORD=\xff\r\nRELWORD=海\r\n", 0, {"海"}},
        {"HITNUM=2\r\n\r\nRELWORD=海\r\n\r\n\r\n\r\nRELWORD=风\r\n", 2, {"海"}},
        {"HITNUM=1\r\n\r\nRELWORD=" + QByteArray(300, 'x') + "\r\n", 1, {QString(255, 'x')}},
        {"HITNUM=3\r\nRELWORD=海\r\n", 0, {}},
        {"", 0, {}},
    };
    for (const auto& each : cases) {
        const SearchTips tips = OnlineDataParser::parseSearchTipsWith(each.reply);
        EXPECT_EQ(tips.hitCount, each.hits) << each.reply.constData();
        EXPECT_EQ(tips.words, each.words) << each.reply.constData();
    }
}

} // namespace
