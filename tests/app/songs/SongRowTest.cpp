/*
 * Builds rows straight from an item, a kind and a fixed rectangle, with no table around them, and
 * checks what they would show. A test makes its item, changes the item's info and then builds the
 * row, so a changed item gets a new row before the next expectation. Positions for controls and
 * tool tips are taken from the row's own rectangles, so the tests do not depend on fixed
 * coordinates. The play state alone also depends on the shared queue.
 */
#include "tests/app/songs/SongTableTest.h"

using namespace test;

namespace {

constexpr QRect kRow{0, 0, 810, 32};

SongRow rowFor(const OnlineItemPtr& item, SongRowKind kind = SongRowKind::Normal)
{
    return {*item, kind, kRow, 1};
}

TEST(SongRow, TheBadgeNamesTheQualityOfServiceSongsOnly)
{
    const std::tuple<MediaType, AudioQuality, QString> cases[] = {
        {MediaType::Online, AudioQuality::Lossless, "board_list_Lossless"},
        {MediaType::Online, AudioQuality::Super, "board_list_SQ"},
        {MediaType::Online, AudioQuality::High, "board_list_HQ"},
        {MediaType::Online, AudioQuality::Smooth, ""},
        {MediaType::Downloaded, AudioQuality::Lossless, ""},
        {MediaType::ITunes, AudioQuality::Lossless, ""},
    };
    for (const auto& [type, quality, badge] : cases) {
        const OnlineMediaItemPtr item = song(1);
        item->setMediaType(type);
        item->itemInfo->mediaQualityInfo.updateQualityOption(quality);
        const SongRow row = rowFor(item, SongRowKind::Like);
        EXPECT_EQ(row.imageQuality.text, badge);
        // An iTunes song gives no Like control at the heart's place, while a downloaded one still
        // does although it has no badge.
        EXPECT_EQ(row.controlAt(row.btnLike.rect.center()) == SongRow::Control::Like, type != MediaType::ITunes);
    }
}

TEST(SongRow, OnlyCutTextsHaveToolTipsAndNothingOverlaps)
{
    const OnlineMediaItemPtr item = song(1);
    const SongRow plain = rowFor(item);
    EXPECT_EQ(plain.toolTipAt(plain.txtSongName.rect.center()), "");
    EXPECT_EQ(plain.toolTipAt(plain.txtAlbum.rect.center()), "");

    // Forty wide characters fit neither column, so both texts are cut and their tool tips must
    // give the whole text.
    item->itemInfo->title = item->itemInfo->album = QString(40, u'长');
    item->itemInfo->mediaQualityInfo.updateQualityOption(AudioQuality::Lossless);
    EXPECT_EQ(rowFor(item).txtSongName.rect.width(), 200);
    for (const SongRowKind kind : {SongRowKind::Normal, SongRowKind::Like, SongRowKind::BuySong}) {
        const SongRow row = rowFor(item, kind);
        EXPECT_EQ(row.toolTipAt(row.txtSongName.rect.center()), item->title());
        EXPECT_EQ(row.toolTipAt(row.txtAlbum.rect.center()), item->album());
        EXPECT_LT(row.musicPlayState.right(), row.txtArtist.rect.left());
    }
}

TEST(SongRow, APurchaseShowsItsPriceOrThePackage)
{
    const OnlineMediaItemPtr item = song(1);
    item->price = 3;
    // The time is local. Wherever local time is half an hour or more behind UTC, a date taken in
    // UTC would read 2017-03-10.
    item->boughtTime = QDateTime({2017, 3, 9}, {23, 30}).toSecsSinceEpoch();
    EXPECT_EQ(rowFor(item, SongRowKind::BuySong).txtPrice.text, "3.0元");
    EXPECT_EQ(rowFor(item, SongRowKind::BuySong).txtBuyTime.text, "2017-03-09");
    // The price is still 3 here, so this shows that the package's name takes precedence.
    item->ptype = "音乐包下载";
    EXPECT_EQ(rowFor(item, SongRowKind::BuySong).txtPrice.text, "音乐包下载");
}

TEST(SongRow, TheCurrentSongIsKnownByItsIdAndItsType)
{
    // Nothing is started, so the current song reads as paused. The rows below are built from other
    // objects with the same id, so the match cannot rest on the object's address.
    queue().addItem(song(7));
    const OnlineMediaItemPtr downloaded = song(7);
    downloaded->setMediaType(MediaType::Downloaded);
    EXPECT_EQ(rowFor(song(7)).playState, SongRow::PlayState::Paused);
    EXPECT_EQ(rowFor(downloaded).playState, SongRow::PlayState::NotCurrent);
    EXPECT_EQ(rowFor(song(8)).playState, SongRow::PlayState::NotCurrent);
}

} // namespace
