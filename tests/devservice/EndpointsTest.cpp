/*
 * Asks a running service for the pages, addresses, lyrics, search results and pictures that a
 * client would want, and compares them with demoCatalogue() or with known titles. A request
 * travels either as a plain target or, through ask(), as an enciphered query; elements(),
 * playAddress() and lyric() build on that and unpack the reply. Each test gets a service of its
 * own from the fixture. Where a reply holds a picture's address, the tests fetch that too, so a
 * dead link fails as well.
 */
#include "comm/coding/XorScrambler.h"
#include "devservice/demo/Catalogue.h"
#include "devservice/frame/Wire.h"
#include "tests/support/DevService.h"

#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {

using namespace devservice;
using namespace devservice::landmark;

QByteArray inflated(const QByteArray& stream)
{
    // qUncompress wants a four-byte big-endian size before the zlib stream, which the replies do
    // not carry. The size given here, 256, is just a first guess that Qt enlarges as needed. The
    // explicit length 4 matters because the literal starts with a zero byte and would otherwise be
    // taken as empty.
    return qUncompress(QByteArray("\0\0\1\0", 4) + stream);
}

class DevServiceEndpoints : public testing::Test {
protected:
    QByteArray ask(const QString& query)
    {
        return service.get("mobi.s?f=zeva&q=" + wire::encipher(query.toUtf8(), wire::catalogueKey())).body;
    }

    QJsonDocument json(const QString& target) { return QJsonDocument::fromJson(service.get(target).body); }

    /// The attributes of the elements with that name on a page; `request` is a plain target or a query to encipher.
    QList<QXmlStreamAttributes> elements(const QString& request, const QString& name)
    {
        // A question mark marks a plain target, whose reply is bare XML; anything else is
        // enciphered, and its reply comes packed.
        QByteArray xml = request.contains('?') ? service.get(request).body : ask(request);
        if (!request.contains('?')) {
            EXPECT_TRUE(xml.startsWith("sig="));
            // After the first line come two little-endian 32-bit sizes, of the compressed and of
            // the inflated XML, and then the stream. Padding to 8 bytes keeps the two size reads
            // below inside the buffer when a reply is too short.
            const QByteArray packed = xml.mid(xml.indexOf("\r\n") + 2).leftJustified(8, '\0');
            xml = inflated(packed.mid(8));
            EXPECT_EQ(qFromLittleEndian<qint32>(packed.constData()), packed.size() - 8);
            EXPECT_EQ(qFromLittleEndian<qint32>(packed.constData() + 4), xml.size());
        }
        QList<QXmlStreamAttributes> found;
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
                found.append(reader.attributes());
        }
        // The loop also ends at malformed XML, since atEnd() is true after an error, so elements
        // found up to there must not pass for a whole page.
        EXPECT_FALSE(reader.hasError());
        return found;
    }

    QString playAddress(qint64 song, const QString& rate)
    {
        const QString lines = QString::fromLatin1(ask(QString("type=convert_url2&rid=%1&br=%2").arg(song).arg(rate)));
        // Lines end in CRLF, hence the carriage return before the line's end. Without a url line
        // the result is an empty string, which is how the tests see that a song has no address.
        return QRegularExpression("^url=([^=\r]*)\r$", QRegularExpression::MultilineOption).match(lines).captured(1);
    }

    QByteArray lyric(qint64 song, int wordTimed)
    {
        return ask(QString("type=lyric&rid=%1&lrcx=%2").arg(song).arg(wordTimed));
    }
    QSize pictureSize(const QString& address) { return QImage::fromData(service.get(address).body).size(); }

    test::DevService service;
};

TEST_F(DevServiceEndpoints, EveryPageHasItsKindOfTileWithAPicture)
{
    // The first of each pair is a request as elements() takes it, the second the name of the tile
    // element expected on that page. A page that mixes kinds is listed once for each.
    const std::pair<const char*, const char*> pages[] = {
        {"mgxh.s?type=recommend_mcgxh", "recommend_music_h5"},
        {"mgxh.s?f=morvu&q=1234&type=rcm_keyword_playlist&uid=7", "songlist"},
        {"mobicase/taglist.jsp?type=hot_taglist&format=new&count=20", "songlist"},
        {"mobicase/taglist.jsp?type=taglist&id=107", "songlist"},
        {"type=recommend", "radio"},
        {"type=recommend_new", "list"},
        {"type=recommend_new", "album"},
        {"type=musiclib", "list"},
        {"type=sub_list&id=2", "billboard"},
        {"type=sub_list&id=4", "list"},
        {"type=sub_list&id=401", "artist"},
        {"type=sub_list&id=87235", "list"},
        {"type=sub_list&id=801", "radio"},
        {"type=sub_list&id=101", "songlist"},
        {"type=album_list&artist_id=1001", "album"},
        {"type=get_traverse_tjgd&tjgdstartpos=300&tjgdcnt=100", "songlist"},
        {"type=get_qz_data&id=901", "album"},
        {"type=get_more_songlist&id=107", "songlist"},
    };
    for (const auto& [request, kind] : pages) {
        SCOPED_TRACE(request);
        const auto tiles = elements(request, kind);
        ASSERT_FALSE(tiles.isEmpty());
        EXPECT_FALSE(tiles.last().value("name").isEmpty());
        EXPECT_FALSE(pictureSize(tiles.last().value("img").toString()).isEmpty());
    }
    EXPECT_EQ(ask("type=sub_list&id=999999999"), "TP=none");
}

TEST_F(DevServiceEndpoints, PagesThroughALongList)
{
    const Ids& songs = demoCatalogue().songLists[kLongSongList].songs;
    // A count of 0 means no limit. A page that runs past the end is cut short, and one that starts
    // past the end is empty but still tells the total.
    const struct {
        qint64 start, count, expected;
    } cases[] = {{0, 0, songs.size()}, {100, 100, 100}, {1'000, 100, songs.size() - 1'000}, {5'000, 100, 0}};
    for (const auto& [start, count, expected] : cases) {
        const QString query = QString("type=sub_list&id=%1&start=%2&count=%3").arg(kLongSongList).arg(start).arg(count);
        SCOPED_TRACE(query.toStdString());
        const QXmlStreamAttributes section = elements(query, "section").value(0);
        EXPECT_EQ(section.value("count").toInt(), expected);
        EXPECT_EQ(section.value("total").toInt(), songs.size());
        const auto rows = elements(query, "music");
        EXPECT_EQ(rows.size(), expected);
        // For the empty page both sides fall back to 0: there is no first row, and the start lies
        // outside the list.
        EXPECT_EQ(rows.value(0).value("rid").toLongLong(), songs.value(start));
    }
}

TEST_F(DevServiceEndpoints, PlayAddressesGiveTheBestQualityWithinTheRate)
{
    // The rate is an upper limit: a song without a lossless form gives 320.mp3 even when 1000 is
    // asked for, and one with nothing but low quality gives 48.aac for 128. A refused or unknown
    // song gives no address.
    EXPECT_TRUE(playAddress(kLosslessSong, "1000kape").endsWith("/1000.flac"));
    EXPECT_TRUE(playAddress(kLosslessSong, "128kmp3").endsWith("/128.mp3"));
    EXPECT_TRUE(playAddress(kHighQualitySong, "1000kape").endsWith("/320.mp3"));
    EXPECT_TRUE(playAddress(kLowQualitySong, "128kmp3").endsWith("/48.aac"));
    EXPECT_EQ(playAddress(kRefusedSong, "128kmp3"), "");
    EXPECT_EQ(playAddress(1, "128kmp3"), "");
    EXPECT_EQ(service.get(QString("audio/%1/320.mp3").arg(kLowQualitySong)).status, 404);
}

TEST_F(DevServiceEndpoints, WordTimedLyricsFollowTheMelody)
{
    const QByteArray reply = lyric(kWordTimedSong, 1);
    ASSERT_TRUE(reply.startsWith("TP=content\r\nlrcx=1\r\n\r\n"));
    // The 22 bytes skipped are the header checked above. Below it the text is wrapped three times,
    // so it is inflated, decoded from Base64 and then unscrambled with the lyric key.
    const QString text = XorScramble(QByteArray::fromBase64(inflated(reply.mid(22))), wire::lyricKey());
    // The tag's digits are octal, and the tens and units of the resulting decimal number are two
    // separate factors. For example, 021 is 17, which gives 1 and 7. Both divide below, so neither
    // may be zero.
    const int scale = QRegularExpression(R"(\[zeva:(\d+)\])").match(text).captured(1).toInt(nullptr, 8);
    ASSERT_NE(scale % 10 * (scale / 10), 0);

    const std::vector<Phrase> phrases = compose(0).phrases;
    // Title and credit lines may come first; the sung lines are the last ones, one for each
    // phrase.
    const QStringList lines = text.trimmed().split('\n').last(std::ssize(phrases));
    for (size_t i = 0; i < phrases.size(); ++i) {
        const QString& line = lines[qsizetype(i)];
        const int lineStart = QTime::fromString(line.left(11), "[mm:ss.zzz]").msecsSinceStartOfDay();
        EXPECT_NEAR(lineStart, 1000 * phrases[i].onsets.front(), 1);
        int sung = 0;
        for (const auto& word : QRegularExpression(R"(<(-?\d+),(-?\d+)>)").globalMatch(line)) {
            // The pair hides a start and a length in milliseconds: s + d is twice the start times
            // the tens factor, s - d twice the length times the units factor. With factors 1 and
            // 7, <1700,-1100> starts at 600 / 2 = 300 and lasts 2800 / 14 = 200.
            const int s = word.captured(1).toInt();
            const int d = word.captured(2).toInt();
            // Starts count from the line's own start, and each word must begin exactly where the
            // one before it ended.
            EXPECT_EQ((s + d) / (2 * (scale / 10)), sung);
            sung += (s - d) / (2 * (scale % 10));
        }
        EXPECT_NEAR(lineStart + sung, 1000 * phrases[i].end, 1);
    }
}

TEST_F(DevServiceEndpoints, OtherLyricsComeAsPlainLinesOrNotAtAll)
{
    // The reply says lrcx=0 both when plain lines were asked for and when word timing was asked
    // for but the song has none. That header is also 22 bytes long.
    for (const QByteArray& reply : {lyric(kWordTimedSong, 0), lyric(kLineTimedSong, 1)}) {
        EXPECT_TRUE(reply.startsWith("TP=content\r\nlrcx=0\r\n\r\n"));
        EXPECT_TRUE(inflated(reply.mid(22)).contains("]词曲：林晚禾\n["));
    }
    // Without timing the credit stands on a line of its own, with no time tag before it.
    EXPECT_TRUE(inflated(lyric(kUntimedLyricSong, 1).mid(22)).contains("\n词曲：林晚禾\n"));
    EXPECT_EQ(lyric(kNoLyricSong, 1), "TP=none");
    // A song can also be found by title and artist, with the same reply as by its id. A wrong
    // artist finds nothing, rather than the nearest title.
    EXPECT_EQ(ask("type=lyric&songname=晚风来信&artist=林晚禾&lrcx=0"), lyric(kFirstSong, 0));
    EXPECT_EQ(ask("type=lyric&songname=晚风来信&artist=别人&lrcx=0"), "TP=none");
    EXPECT_TRUE(ask("type=lyric&songname=晚风来信&req=1").startsWith("TP=list\r\nlrcx=1\r\n\r\nSONGNAME="));
}

TEST_F(DevServiceEndpoints, SearchPutsTheExactTitleFirstAndPages)
{
    const auto search = [&](const QString& kind, const QString& keyword, int page = 0) {
        // The keyword is appended after arg() has run, because its percent escapes, such as %99,
        // could otherwise be taken for placeholders.
        return json(QString("r.s?ft=%1&pn=%2&rn=10&all=").arg(kind).arg(page) + keyword.toUtf8().toPercentEncoding());
    };
    EXPECT_EQ(search("music", "林晚禾 晚风来信")["HIT"], "12");
    EXPECT_EQ(search("music", "晚风来信")["abslist"][0]["MUSICRID"], "MUSIC_100001");
    // Pages count from 0 and hold ten rows, so the second page has the 2 that remain of 12.
    EXPECT_EQ(search("music", "晚风来信", 1)["abslist"].toArray().size(), 2);
    EXPECT_EQ(search("artist", "amber & tide")["abslist"][0]["ARTIST"], "Amber & Tide");
    EXPECT_EQ(search("playlist", "初次见面")["abslist"][0]["playlistid"], QString::number(kFreeSongList));
    // A blank keyword matches nothing, not the whole catalogue.
    EXPECT_EQ(search("music", " ")["HIT"], "0");
    const QJsonDocument albums = search("album", "晚风来信");
    EXPECT_EQ(pictureSize(albums["BASEPICPATH"].toString() + albums["albumlist"][0]["pic"].toString()),
              QSize(480, 480));
    EXPECT_TRUE(ask("type=tips&word=林晚").startsWith("HITNUM=1\r\n\r\nRELWORD=林晚禾\r\n"));
}

TEST_F(DevServiceEndpoints, AStationGoesRoundAndProgrammesComeInPages)
{
    const Ids& songs = demoCatalogue().stations[kFirstStation].songs;
    const QJsonDocument batch =
        json(QString("newradio.nr?fid=%1&size=5&offset=%2").arg(kFirstStation).arg(songs.size() - 2));
    EXPECT_EQ(batch["offset"], 3);
    EXPECT_EQ(batch["lists"][2]["id"], songs.first());

    const QJsonValue second = json("api/pc/fm/allFmList?pn=2&rn=30&sort=hot&from=web")["data"]["allFmList"];
    // Pages count from 1 here, so the first 30 and this page's rows must make up the total.
    EXPECT_EQ(30 + second["list"].toArray().size(), second["total"].toInt());
    const QJsonValue category = json("api/fm/category/all?&from=web")["data"]["list"][0];
    const QString list = QString("api/fm/category/list?parentId=%1.%2&sort=")
                             .arg(category["type"].toString())
                             .arg(category["id"].toInt());
    const QJsonValue hot = json(list + "1")["data"]["list"];
    // The two sort orders must differ, or the sort parameter could be ignored unnoticed.
    EXPECT_NE(hot, json(list + "2")["data"]["list"]);
    EXPECT_EQ(elements(QString("type=music_list&key=album&id=%1").arg(hot[0]["id"].toInt()), "music").size(),
              hot[0]["musicCount"].toInt());
}

TEST_F(DevServiceEndpoints, PictureLookUpsLeadToPictures)
{
    const QJsonArray banners = json("pc/index/focusPictures")["data"]["focusPicture"]["list"].toArray();
    EXPECT_EQ(banners.size(), 5);
    for (const QJsonValue banner : banners)
        EXPECT_EQ(pictureSize(banner["pic2017"].toString()), QSize(1040, 400));

    // The body of this reply is itself an address, so it is fetched in turn. An unknown song gives
    // an empty body instead.
    EXPECT_EQ(pictureSize(service.get("pic.web?type=rid_pic&rid=100001").body), QSize(480, 480));
    EXPECT_EQ(service.get("pic.web?type=rid_pic&rid=0&songname=unknown").body, "");
    const QJsonValue large = json("pic.web?type=big_pic&name=" + QByteArray("林晚禾").toPercentEncoding())["array"];
    EXPECT_EQ(pictureSize(large[3]["url"].toString()), QSize(1600, 1000));
    // Different addresses must lead to different pictures, not to one picture under several names.
    EXPECT_NE(service.get(large[0]["url"].toString()).body, service.get(large[1]["url"].toString()).body);
    // Digits followed by a letter are not accepted as an id.
    EXPECT_EQ(service.get("img/cover/1b.jpg").status, 404);
}

} // namespace
