/*
 * Checks the rules a song record keeps for itself: how its unique id is made, when two records
 * count as the same song, what a copy carries over, and how format, quality and stream address are
 * derived. The cases build records with the song helper and set further fields directly. uniqueId
 * stores its first result, so fields that enter into it must be set before the first call.
 */
#include "catalogue/song/MediaItemInfo.h"

#include "tests/ZVCloud/src/catalogue/AppConfig.h"

#include <QCryptographicHash>

namespace {

MediaItemInfo song(MediaType type, qint64 id, int bitRate = 0, const QString& title = {})
{
    MediaItemInfo record;
    record.type = type;
    record.persistentId = id;
    record.bitRate = bitRate;
    record.title = title;
    return record;
}

QString md5(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

TEST(MediaItemInfo, LibraryItemsAreNamedByTheirTags)
{
    // The text hashed is title, artist, album and duration. An album that was never set enters as
    // "(null)", but in the copy it is an empty string, so the two ids differ. The "%2" in the
    // title must not be taken for a placeholder while the text is put together.
    MediaItemInfo item = song(MediaType::ITunes, 1, 0, "A%2");
    item.artist = "B";
    item.duration = 200;
    EXPECT_EQ(item.uniqueId(), md5("A%2-B-(null)-200"));
    EXPECT_EQ(item.copy()->uniqueId(), md5("A%2-B--200"));
}

TEST(MediaItemInfo, UniqueIdIsDerivedOnce)
{
    MediaItemInfo online = song(MediaType::Online, 12345);
    EXPECT_EQ(online.uniqueId(), "12345");
    online.persistentId = 6;
    EXPECT_EQ(online.uniqueId(), "12345");
    // The id is printed as an unsigned 64-bit number, so -1 appears as 2^64 - 1.
    EXPECT_EQ(song(MediaType::Downloaded, kNoPersistentId).uniqueId(), "18446744073709551615");
}

TEST(MediaItemInfo, Equality)
{
    using enum MediaType;
    // Online and downloaded songs match by id and bit rate. For ITunes items the bit rate doesn't
    // count. Wifi items match by id alone, but with an id of -1 the title decides. Each pair is
    // compared both ways, since the relation has to be symmetric.
    const struct {
        MediaItemInfo a, b;
        bool equal;
    } cases[] = {
        {song(Online, 1, 128), song(Downloaded, 1, 128), true},
        {song(Online, 1, 128), song(Online, 1, 320), false},
        {song(Online, 1), song(Online, 2), false},
        {song(ITunes, 1, 128), song(ITunes, 1, 320), true},
        {song(ITunes, 1), song(Online, 1), false},
        {song(Wifi, 5, 1, "a"), song(Wifi, 5, 2, "b"), true},
        {song(Wifi, -1, 1, "a"), song(Wifi, -1, 2, "a"), true},
        {song(Wifi, -1, 0, "a"), song(Wifi, -1, 0, "b"), false},
        {song(Wifi, 5, 1), song(Online, 5, 2), false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.a.isEqual(each.b), each.equal) << "case " << &each - cases;
        EXPECT_EQ(each.b.isEqual(each.a), each.equal) << "case " << &each - cases;
    }
}

TEST(MediaItemInfo, CopyLeavesOutWhatTiesItToAList)
{
    // Path, format and cache id belong to the place the song was found in and are emptied. Id, bit
    // rate, charge status and quality go along; 6 is 2 + 4, whose highest level is Super.
    MediaItemInfo first = song(MediaType::Online, 7, 320, "晴");
    first.libPath = "排行榜";
    first.format = "flac";
    first.cacheID = 9;
    first.chargeStatus = 1 << 19;
    first.mediaQualityInfo.updateMediaQualityOptionByDbStr("v1|6|0", 0);

    const MediaItemPtr copy = first.copy();
    EXPECT_TRUE(copy->isEqual(first));
    EXPECT_TRUE(copy->isInMusicPackage());
    EXPECT_EQ(copy->libPath + copy->format, "");
    EXPECT_EQ(copy->cacheID, 0);
    EXPECT_EQ(copy->mediaQualityInfo.quality(), AudioQuality::Super);
    EXPECT_FALSE(copy->mediaQualityInfo.dbOverDue);
}

TEST(MediaItemInfo, MarkIsKeptOnlyWhenTheServerAllowsIt)
{
    MediaItemInfo record;
    // With the setting false, a mark of 5 reads back as 0.
    for (const auto& [setting, kept] : {std::pair{"false", 0}, {"true", 5}}) {
        test::useAppConfig(QByteArray("EnableKMark=") + setting);
        record.setKmark(5);
        EXPECT_EQ(record.kmark(), kept);
    }
}

TEST(MediaItemInfo, DerivesFormatAndStreamAddress)
{
    // A bit rate of 200 is still High and 201 is Super. A format of FLAC outranks the bit rate.
    MediaItemInfo record = song(MediaType::Online, 1, 200);
    EXPECT_EQ(record.musicFileQuality(), AudioQuality::High);
    record.bitRate = 201;
    EXPECT_EQ(record.musicFileQuality(), AudioQuality::Super);
    record.format = "FLAC";
    EXPECT_EQ(record.musicFileQuality(), AudioQuality::Lossless);

    for (const auto& [code, name] : {std::pair{0, ""}, {1, "MP3"}, {3, ""}, {5, "FLAC"}}) {
        record.reqFormat = static_cast<AudioFormat>(code);
        EXPECT_EQ(record.downloadFormat(), name);
    }

    // The address is the middle of three parts separated by spaces. Only its last ".wma" is
    // exchanged, so the folder "a.wma" survives; a source without these parts gives an empty
    // address.
    record.source = "wma http://host/a.wma/b.wma 128";
    EXPECT_EQ(record.sourceUrlOfMp3(), "http://host/a.wma/b.mp3");
    record.source = "b.wma";
    EXPECT_EQ(record.sourceUrlOfMp3(), "");
}

} // namespace
