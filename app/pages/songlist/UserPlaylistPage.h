#pragma once

#include "app/pages/songlist/PlaylistLoader.h"
#include "app/pages/songlist/ZVSongListViewController.h"
#include "sync/mirror/PlaylistInfo.h"

/// The page of one of the listener's playlists. It shows the list whole, follows its changes, and deletes songs.
class UserPlaylistPage : public ZVSongListViewController {
    Q_OBJECT

public:
    explicit UserPlaylistPage(PlaylistInfoPtr list);

protected:
    void load() override;
    void viewWillAppear() override;

private:
    void cloudPlaylistNotification();
    void reloadWhenShown();
    void loadSongList(const OnlineMediaItemList& songs);
    void deleteItemsFromPlayList(const OnlineMediaItemList& songs);

    const PlaylistInfoPtr list_;
    PlaylistLoader loader_;
    zv::Latest coverRequest_;
    bool isOutOfDate_ = false;
};
