#include "app/songs/row/SongColumns.h"

#include "app/kit/Theme.h"

#include <vector>

namespace {

/// A column has a fixed width, or else a share of what the fixed ones leave.
struct Column {
    QRect SongColumns::*place;
    int width;
    int share;
    int gapAfter;
};

constexpr int kQueueMargin = 12;
constexpr int kMiniTitleHeight = 18;
constexpr int kMiniArtistHeight = 16;

constexpr Column kIndicator{&SongColumns::indicator, 16, 0, 8};
constexpr Column kNumber{&SongColumns::number, 36, 0, 0};
constexpr Column kLike{&SongColumns::like, 24, 0, 4};
constexpr Column kDownload{&SongColumns::download, 24, 0, 12};
constexpr Column kTitle{&SongColumns::title, 0, 20, 12};
constexpr Column kArtist{&SongColumns::artist, 0, 9, 12};
// A queue row is narrow and has no album: the title, which tells one song from another, gets the larger share.
constexpr Column kQueueTitle{&SongColumns::title, 0, 3, 12};
constexpr Column kQueueArtist{&SongColumns::artist, 0, 2, 12};
constexpr Column kAlbum{&SongColumns::album, 0, 11, 12};
constexpr Column kPrice{&SongColumns::price, 64, 0, 12};
constexpr Column kBuyTime{&SongColumns::buyTime, 72, 0, 0};
constexpr Column kTime{&SongColumns::time, 40, 0, 0};

std::vector<Column> columnsOf(SongRowKind kind)
{
    switch (kind) {
    case SongRowKind::Normal:
        return {kNumber, kDownload, kTitle, kArtist, kAlbum, kTime};
    case SongRowKind::Like:
        return {kNumber, kLike, kDownload, kTitle, kArtist, kAlbum, kTime};
    case SongRowKind::Local:
        return {kNumber, kTitle, kArtist, kAlbum, kTime};
    case SongRowKind::BuySong:
        return {kNumber, kDownload, kTitle, kArtist, kAlbum, kPrice, kBuyTime};
    case SongRowKind::BuyAlbum:
        return {kNumber, kTitle, kArtist, kPrice, kBuyTime};
    case SongRowKind::Popover:
    case SongRowKind::Mini:
        return {kIndicator, kQueueTitle, kQueueArtist, kTime};
    }
    return {};
}

} // namespace

SongColumns::SongColumns(SongRowKind kind, const QRect& row)
{
    const std::vector<Column> columns = columnsOf(kind);
    const int margin = isQueue(kind) ? kQueueMargin : zv::theme::kPageMargin;
    int x = row.x() + margin;
    int spare = row.x() + row.width() - margin - x;
    int shares = 0;
    for (const Column& column : columns) {
        spare -= column.width + column.gapAfter;
        shares += column.share;
    }
    for (const Column& column : columns) {
        const int width = column.width + std::max(0, spare) * column.share / shares;
        this->*column.place = {x, row.y(), width, row.height()};
        x += width + column.gapAfter;
    }
    // The mini player is too narrow for title and artist side by side: each gets a line of the whole width.
    if (kind == SongRowKind::Mini) {
        const QRect lines = title.united(artist);
        const int middle = row.y() + row.height() / 2;
        title = QRect(lines.x(), middle - kMiniTitleHeight, lines.width(), kMiniTitleHeight);
        artist = QRect(lines.x(), middle, lines.width(), kMiniArtistHeight);
    }
}
