/*
 * Checks how OnlineDataParser turns the catalogue's XML into sections and items, and what it
 * leaves out. The parse helper puts a signature line and a root element around the sections of a
 * case, and parseItems goes one step further and wraps items in a single section. Most cases use
 * these two and look at the surviving items of one class. The truncation case calls the parser
 * directly, and the last one reads a file through parseVaredMusicPath, which takes a label and an
 * item type instead of returning whole sections.
 */
#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "catalogue/parser/OnlineDataParser.h"
#include "platform/Files.h"
#include "tests/support/Home.h"

namespace {

// The "sig=42" line stands before the XML, so the parser has to step over it. value() requires the
// whole reply to be readable.
SectionItemList parse(const QByteArray& sections)
{
    return OnlineDataParser::parseVaredMusicLib("sig=42\r\n<?xml version='1.0'?><root>" + sections + "</root>").value();
}

// value(0) gives an empty section when the parser dropped the only one, so a case then sees a list
// of size 0 instead of an index out of range.
template <class Item>
QList<std::shared_ptr<Item>> parseItems(const QByteArray& items, const QByteArray& sectionType = "music")
{
    return zv::itemsOfClass<Item>(parse("<section type='" + sectionType + "'>" + items + "</section>").value(0).items);
}

TEST(CatalogueXml, ReadsASong)
{
    const auto songs = parseItems<OnlineMediaItemInfo>(
        "<music id='1' rid='9007199254740993' name='雨 &amp; 夜' Name='no' artist='林' album='远' duration='215s' "
        "hot='88' mvflag='256' MINFO='level:p,format:mp3' PAY_TAG='524288' disable='TRUE' isstar='1' albumid='77' "
        "track='3' nationid='01' extend='NEW|HOT'/>");
    ASSERT_EQ(songs.size(), 1);
    const MediaItemInfo& song = *songs[0]->itemInfo;
    EXPECT_EQ(song.type, MediaType::Online);
    EXPECT_EQ(song.persistentId, 9007199254740993);
    EXPECT_EQ(song.title + song.artist + song.album + song.musicAlbumId + song.rightRegionCode, "雨 & 夜林远7701");
    EXPECT_EQ(song.duration, 215);
    EXPECT_EQ(song.mediaQualityInfo.quality(), AudioQuality::Super);
    EXPECT_EQ(song.copyrightFlag, 1);
    EXPECT_EQ(song.zevaAnchorRadioId, 77);
    EXPECT_EQ(song.sequenceInZevaAnchorRadio, 3);
    EXPECT_TRUE(song.isInMusicPackage() && song.isZevaAnchor && !song.hasMV);
    EXPECT_EQ(songs[0]->hot, 88);
    EXPECT_TRUE(songs[0]->hasExtendValue("hot"));
}

TEST(CatalogueXml, KeepsOnlySectionsWithSomethingToShow)
{
    // The first four elements leave nothing: no type, an mv section whose rows are both unusable,
    // a banner album without a picture, and an element that isn't a section. The type SQUARE is
    // matched whatever its case. Its stray text and the album without id are skipped, so one item
    // remains while total keeps the declared 250.
    const SectionItemList sections =
        parse("<section><album id='1' name='no type'/></section>"
              "<section type='mv'><mv id='1' name='a' duration='1'/><ad name='a' img='i' url='u'/></section>"
              "<section type='banner'><album id='1' name='no picture'/></section>"
              "<other type='list'><album id='1' name='a'/></other>"
              "<section type='SQUARE' label='新碟' total='250' mid='12345678901' mdigest='5'>"
              "  <album id='2' name='b'/>text<album name='no id'/></section>"
              "<section type='Artist'><artist id='3' name='c'/></section>");
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].type, SectionType::Square);
    EXPECT_EQ(sections[0].label, "新碟");
    EXPECT_EQ(sections[0].total, 250);
    // This id is above 2^32, so 32 bits would not hold it.
    EXPECT_EQ(sections[0].moreID, 12345678901);
    EXPECT_EQ(sections[0].items.size(), 1);
    EXPECT_TRUE(sections[0].hasMoreContentLink());
    // An unrecognised type doesn't cost a section its place as long as it has an item. This one
    // has no mid or mdigest, hence no link to more.
    EXPECT_EQ(sections[1].type, SectionType::Unknown);
    EXPECT_FALSE(sections[1].hasMoreContentLink());
}

TEST(CatalogueXml, SongListsGetTheirLargePicture)
{
    // Only an ending of "_100" before the extension is exchanged for "b": "x_120.y_100.jpg"
    // becomes "x_120.yb.jpg", and "x_150.jpg" stays. When both id and sourceid are given, the one
    // written last wins, so the two rows get ids 2 and 1.
    const auto lists = parseItems<OnlineSonglistItemInfo>(
        "<songlist id='1' sourceid='2' name='a' img='x_120.y_100.jpg' playcnt='30' author='me'/>"
        "<songlist sourceid='2' id='1' name='b' pic='x_150.jpg'/>");
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0]->imageUrl, "x_120.yb.jpg");
    EXPECT_EQ(lists[0]->persistentId(), 2);
    EXPECT_EQ(lists[0]->listenCnt, 30);
    EXPECT_EQ(lists[1]->imageUrl, "x_150.jpg");
    EXPECT_EQ(lists[1]->persistentId(), 1);
}

TEST(CatalogueXml, RankListsNeedATabAndInListsATopSong)
{
    // The first board has a song but no tab and is dropped in both kinds of section. The second
    // has a tab but no name1 or name2, so it passes in a square section and fails in a list. The
    // third meets both conditions.
    const QByteArray boards =
        "<billboard name='songs first' name1='x'><music id='1' name='m' duration='1'/></billboard>"
        "<billboard name='no top song'><tab id='1' name='t'/></billboard>"
        "<billboard name='whole' name2='x' isnew='YES' listencnt='12abc'>"
        "  <tab id='5' digest='2' name='t' type='mv'/></billboard>";
    EXPECT_EQ(parseItems<OnlineBillboardItemInfo>(boards, "square").size(), 2);

    const auto kept = parseItems<OnlineBillboardItemInfo>(boards, "list");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0]->isnew);
    // Reading stops at the first character that isn't a digit, so "12abc" counts as 12.
    EXPECT_EQ(kept[0]->listencnt, 12);
    ASSERT_EQ(kept[0]->tabs.size(), 1);
    EXPECT_EQ(kept[0]->tabs[0]->persistentId(), 5);
    // The title comes from the tab's type mv, not from its name 't'.
    EXPECT_EQ(kept[0]->tabs[0]->tabTitle(), "MV");
}

TEST(CatalogueXml, ListsNestButNotWithoutEnd)
{
    // A reader that called itself for each level without a limit could run out of stack here. The
    // reply must still parse, with the outer list and its direct child kept.
    constexpr int kDepth = 100'000;
    const auto lists = parseItems<OnlineListItemInfo>(QByteArray("<list id='1' name='n'>").repeated(kDepth) +
                                                      QByteArray("</list>").repeated(kDepth));
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0]->items.size(), 1);
}

TEST(CatalogueXml, KeepsAtMostSoManyItemsOfASection)
{
    // A section filled exactly to the limit loses nothing; ten times as many songs are cut to the
    // same number.
    const qsizetype most = OnlineDataParser::kMostItemsOfASection;
    const QByteArray song = "<music rid='1' name='a' artist='b' duration='3'/>";
    EXPECT_EQ(parseItems<OnlineMediaItemInfo>(song.repeated(most)).size(), most);
    EXPECT_EQ(parseItems<OnlineMediaItemInfo>(song.repeated(10 * most)).size(), most);
}

TEST(CatalogueXml, RefusesEveryTruncation)
{
    // The root's closing ">" is the last byte, so each shorter piece is unfinished XML, including
    // the empty one.
    const QByteArray reply = "sig=1\r\n<root><section type='list'><artist id='1' name='林'/></section></root>";
    for (qsizetype length = 0; length < reply.size(); ++length)
        EXPECT_FALSE(OnlineDataParser::parseVaredMusicLib(reply.first(length))) << length;
    EXPECT_TRUE(OnlineDataParser::parseVaredMusicLib(reply));
}

TEST(CatalogueXml, ReadsOneKindFromACachedFile)
{
    const QString path = test::Home::current().path("page.mt");
    ASSERT_TRUE(zv::writeFileAtomically(
        path, "<root><section label='其他'><recommend_music_h5 img='other'/></section><section label='个性化推荐'>"
              "<recommend_music_h5 img='host/a.jpg'/><songlist id='1' name='n'/><recommend_music_h5/>"
              "<recommend_music_h5 img='https://host/b.jpg'/></section></root>"));

    QStringList pictures;
    for (const auto& item : OnlineDataParser::parseVaredMusicPath(path, "个性化推荐", OnlineItemType::RecommendMusic))
        pictures.append(item->imageUrl);
    EXPECT_THAT(pictures, testing::ElementsAre("http://host/a.jpg", "", "https://host/b.jpg"));
    // An unknown label and a file that doesn't exist both give an empty list, not a failure.
    EXPECT_TRUE(OnlineDataParser::parseVaredMusicPath(path, "缺", OnlineItemType::Songlist).isEmpty());
    EXPECT_TRUE(OnlineDataParser::parseVaredMusicPath(path + "x", "其他", OnlineItemType::RecommendMusic).isEmpty());
}

} // namespace
