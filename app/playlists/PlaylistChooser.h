#pragma once

#include "sync/mirror/MediaPlaylistData.h"

#include <QWidget>

class QStandardItemModel;
class ZVFilletTableCellView;
class ZVTableView;

/// The panel of the add-to-playlist window that offers a new list, the favourites and the listener's own lists.
class PlaylistChooser : public QWidget {
    Q_OBJECT

public:
    PlaylistChooser();

    /// Shows the lists as they are now, from the top.
    void reload();

Q_SIGNALS:
    void newListChosen();
    void listChosen(const MediaPlaylistPtr& list);

private:
    ZVTableView* const playlistTableView_;
    QStandardItemModel* const rows_;
    ZVFilletTableCellView* const cells_;
};
