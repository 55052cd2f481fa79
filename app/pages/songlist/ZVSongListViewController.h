#pragma once

#include "app/pages/base/ZVViewController.h"
#include "app/songs/row/SongRowKind.h"
#include "catalogue/items/OnlineMediaItemInfo.h"

class PlaylistInfo;
class SongListHeader;
class ZVButtonCell;
class ZVSonglistTableView;
struct ZVSongSheetInfo;

/// The page of one collection of songs: a header that scrolls away above the song table. Where the songs come from is
/// the business of its kinds: the catalogue's collections, the listener's playlists and the pages of app/pages/mine.
class ZVSongListViewController : public ZVViewController {
    Q_OBJECT

public:
    /// A new page for a song list, an album, a rank list or the daily recommendation.
    [[nodiscard]] static std::unique_ptr<ZVSongListViewController> initWithObject(const OnlineItemPtr& item);
    /// For a song list that the listener has collected.
    [[nodiscard]] static std::unique_ptr<ZVSongListViewController> initWithObject(const ZVSongSheetInfo& sheet);
    /// For one of the listener's playlists.
    [[nodiscard]] static std::unique_ptr<ZVSongListViewController>
    initWithObject(const std::shared_ptr<PlaylistInfo>& list);

    [[nodiscard]] ZVSonglistTableView& songListView() const { return *songListView_; }

protected:
    /// `kind` is the word before the title. The header starts with the play-all and download-all buttons.
    ZVSongListViewController(const QString& kind, const QString& displayType, SongRowKind rows = SongRowKind::Normal);

    [[nodiscard]] SongListHeader& header() const { return *header_; }

    /// Shows these rows, and enables the buttons that need any.
    void setItems(const OnlineMediaItemList& songs);
    /// For songs that are on the disk already.
    void hideDownloadAll();

private:
    ZVSonglistTableView* const songListView_;
    SongListHeader* const header_;
    ZVButtonCell* const btnPlay_;
    ZVButtonCell* const btnDownload_;
};
