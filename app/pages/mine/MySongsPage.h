#pragma once

#include "app/pages/songlist/ZVSongListViewController.h"

/// A page of songs that are the listener's own in some way. It lives as long as the process, and reloads only while it
/// is on show. Its header stays in sight above a spinner or a notice.
class MySongsPage : public ZVSongListViewController {
protected:
    struct Look {
        QString objectName;
        QString kind; ///< the word before the title
        QString title;
        QString cover; ///< an image name
        QString emptyText;
        SongRowKind rows = SongRowKind::Normal;
    };

    explicit MySongsPage(const Look& look);

    /// The rows and their count, or the empty notice.
    void showSongs(const OnlineMediaItemList& songs);

    /// The page loads again at once if it is on show, and else when it next appears.
    void invalidate();
    void invalidateOn(std::initializer_list<const char*> notificationNames);

    void viewWillAppear() override;

private:
    bool isOutOfDate_ = false;
};
