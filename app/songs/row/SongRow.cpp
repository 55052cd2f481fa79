/*
 * Turns one item and the rectangle of its row into the texts, image names and rectangles to paint,
 * and answers from those same rectangles what lies under a point. The constructor first takes the
 * fixed columns from SongColumns, then adds what the type of item has to show. The title is laid
 * out last, because the badge, the more button and the indicator are placed after it. The states
 * of the player, the downloads and the favourites are read during construction, so an object is a
 * snapshot and does not follow later changes.
 */
#include "app/songs/row/SongRow.h"

#include "app/foundation/DateHelpers.h"
#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/text/TextLayout.h"
#include "app/library/ZVDataManager.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/songs/row/SongColumns.h"
#include "comm/text/StringHelpers.h"
#include "fee/SongRights.h"
#include "sync/mirror/CPlaylistManager.h"

namespace {

constexpr int kWidestSongTitle = 200;
constexpr int kWidestStationTitle = 150;
constexpr int kGap = 5;
constexpr int kGapBeforeIndicator = 15;
constexpr int kMoreWidth = 20;
constexpr int kIndicatorWidth = 16;

constexpr char kLiked[] = "index_like_after";
constexpr char kDownloaded[] = "list_downloaded";

// When the fee icon is wanted the quality is not looked at, so a free song has no badge at all. An
// empty name means no badge, and layoutTitle() then keeps no room for one.
QString badgeOf(const OnlineMediaItemInfo& song, bool showsFeeIcon)
{
    if (showsFeeIcon)
        return isMediaItemFreeLocally(*song.itemInfo) ? "" : "board_list_fee";
    if (song.mediaType() == MediaType::ITunes || song.mediaType() == MediaType::Downloaded)
        return {};
    switch (song.mediaQualityInfo().quality()) {
    case AudioQuality::Lossless:
        return "board_list_Lossless";
    case AudioQuality::Super:
        return "board_list_SQ";
    case AudioQuality::High:
        return "board_list_HQ";
    default:
        return {};
    }
}

// The id alone is not enough: a song with the same id but another media type does not count as the
// current one.
bool isCurrent(const OnlineMediaItemInfo& song)
{
    const OnlineMediaItemPtr current = ZVPlayList::sharedZVPlayList().currentMediaItem();
    return current && current->persistentId() == song.persistentId() && current->mediaType() == song.mediaType();
}

SongRow::PlayState stateOfPlayer()
{
    return ZVMusicPlayer::sharedZVMusicPlayer().bIsPlaying() ? SongRow::PlayState::Playing : SongRow::PlayState::Paused;
}

} // namespace

SongRow::SongRow(const OnlineItemInfo& item, SongRowKind kind, const QRect& rect, int rowNumber, bool showsFeeIcon)
{
    const SongColumns columns(kind, rect);
    txtNum = {columns.number, QString::number(rowNumber)};
    txtSongName = {columns.title, item.title()};
    txtArtist = {columns.artist, item.artist()};
    // Only the kinds of row with a price column read the purchase fields.
    if (!columns.price.isNull())
        fillPurchase(item, columns);

    if (const auto* song = dynamic_cast<const OnlineMediaItemInfo*>(&item)) {
        // This has to come before layoutTitle(), which takes the width of the badge chosen here
        // from the room for the title.
        fillSong(*song, columns, showsFeeIcon);
        layoutTitle(columns, kWidestSongTitle);
    } else if (item.itemType == OnlineItemType::Radio) {
        // The prefix is part of the text that is measured and painted. The tool tip keeps the bare
        // name, for when the title fits.
        txtSongName.text.prepend("电台:");
        titleTip_ = item.title();
        playState = stateOfPlayer();
        layoutTitle(columns, kWidestStationTitle);
    } else if (kind == SongRowKind::BuyAlbum) {
        titleIsLink = true;
        // The link is no wider than its text, so the blank rest of the column does not react to a
        // click: a title of 90 pixels in a column of 200 gets 90.
        txtSongName.rect.setWidth(std::min(columns.title.width(), zv::textWidth(item.title(), zv::theme::font())));
    }
}

void SongRow::fillSong(const OnlineMediaItemInfo& song, const SongColumns& columns, bool showsFeeIcon)
{
    txtAlbum = {columns.album, song.album()};
    // Without the lower bound a negative duration would wrap in the unsigned cast: -1 would become
    // 4294967295 seconds.
    txtTime = {columns.time, getTimeStringFromSecond(static_cast<quint32>(std::max(0, song.duration())))};
    imageQuality.text = badgeOf(song, showsFeeIcon);
    withoutCopyright = song.copyrightFlag() != 0;
    if (isCurrent(song))
        playState = stateOfPlayer();
    if (!columns.download.isNull()) {
        const bool isDownloaded = ZVDataManager::dataManager().isDownLoadedItem(song.persistentId());
        btnDownload = {columns.download, isDownloaded ? kDownloaded : "list_download"};
    }
    if (!columns.like.isNull()) {
        const bool isLiked = CPlaylistManager::Instance().IsFavorite(song.persistentId());
        btnLike = {columns.like, isLiked ? kLiked : "index_like_before"};
        // An iTunes song keeps its like button where the row has that column, but controlAt()
        // passes over it.
        likeEnabled = song.mediaType() != MediaType::ITunes;
    }
}

void SongRow::fillPurchase(const OnlineItemInfo& item, const SongColumns& columns)
{
    // An album shows its price whatever its ptype says. Another item whose ptype contains this
    // word shows the ptype instead; otherwise a price of 2 reads "2.0元".
    const bool inPackage = item.itemType != OnlineItemType::Album && item.ptype.contains("音乐包");
    txtPrice = {columns.price, inPackage ? item.ptype : QString::number(item.price, 'f', 1) + "元"};
    txtBuyTime = {columns.buyTime, zv::date::string_yyyy_MM_dd(QDateTime::fromSecsSinceEpoch(item.boughtTime))};
}

void SongRow::layoutTitle(const SongColumns& columns, int widest)
{
    const bool hasBadge = !imageQuality.text.isEmpty();
    // A queue row has its indicator in a column of its own, and no room to keep for a more button that shows only
    // under the pointer: there the button stands in for the duration.
    const bool isQueue = !columns.indicator.isNull();
    const int badgeWidth = hasBadge ? zv::imageSize(imageQuality.text).width() : 0;
    // The room that must stay free after the title. Outside the queue it is 5 + 20 + 15 + 16 = 56,
    // and a badge 24 wide adds 5 + 24, making 85. In a column of 240 the title then gets at most
    // 155, even if its text wants 180.
    const int trailing =
        (hasBadge ? kGap + badgeWidth : 0) + (isQueue ? 0 : kGap + kMoreWidth + kGapBeforeIndicator + kIndicatorWidth);
    const int wanted = zv::textWidth(txtSongName.text, zv::theme::font());

    int x = columns.title.x();
    // Hands out rectangles from left to right, moving x past the gap and the width each time. With
    // the title at 50 and 100 wide, x becomes 150; a badge 24 wide then lies at 155 and x moves to
    // 179. The calls must therefore follow the order on screen.
    const auto next = [&](int gap, int width) {
        x += gap + width;
        return QRect(x - width, columns.title.y(), width, columns.title.height());
    };
    // The lower bound keeps a column narrower than the trailing parts from giving a negative
    // width.
    txtSongName.rect = next(0, std::max(0, std::min({wanted, widest, columns.title.width() - trailing})));
    if (hasBadge)
        imageQuality.rect = next(kGap, badgeWidth);
    if (isQueue) {
        // QRect::right() is the last pixel inside, hence the + 1: a duration column at 400, 50
        // wide, ends at 449, and the button covers 430 to 449.
        btnMore = {QRect(columns.time.right() + 1 - kMoreWidth, columns.time.y(), kMoreWidth, columns.time.height()),
                   "list_more"};
        musicPlayState = columns.indicator;
    } else {
        btnMore = {next(kGap, kMoreWidth), "list_more"};
        musicPlayState = next(kGapBeforeIndicator, kIndicatorWidth);
    }
}

SongRow::Control SongRow::controlAt(const QPoint& point) const
{
    // A null rectangle contains no point, so a button that the row lacks needs no check of its
    // own.
    if (likeEnabled && btnLike.rect.contains(point))
        return Control::Like;
    if (btnDownload.rect.contains(point))
        return Control::Download;
    if (btnMore.rect.contains(point))
        return Control::More;
    if (titleIsLink && txtSongName.rect.contains(point))
        return Control::Link;
    return Control::None;
}

QString SongRow::toolTipAt(const QPoint& point) const
{
    // The first text under the point settles the answer. If it is wider than its rectangle it is
    // shown whole; a title that fits gives titleTip_, which is empty except for a station.
    for (const Field* field : {&txtSongName, &txtArtist, &txtAlbum}) {
        if (!field->rect.contains(point))
            continue;
        if (zv::textWidth(field->text, zv::theme::font()) > field->rect.width())
            return field->text;
        return field == &txtSongName ? titleTip_ : QString();
    }
    switch (controlAt(point)) {
    case Control::Like:
        // The image name chosen in fillSong() doubles as the state, so the tip agrees with the
        // picture.
        return btnLike.text == kLiked ? "取消喜欢" : "喜欢";
    case Control::Download:
        return btnDownload.text == kDownloaded ? "已下载" : "下载";
    case Control::More:
        return "更多操作";
    default:
        return {};
    }
}
