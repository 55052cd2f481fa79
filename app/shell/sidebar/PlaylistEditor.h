#pragma once

#include "app/shell/sidebar/ListKey.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"

#include <QPersistentModelIndex>

class PageRouter;
class SidebarModel;
class ZVSelectTableView;

/// What the listener does to lists from the sidebar: create, rename and delete playlists, and stop collecting.
///
/// A name waits for the service's check, during which the rows may move or go; so rows are held by identity.
class PlaylistEditor : public QObject {
public:
    PlaylistEditor(ZVSelectTableView& sidebar, PageRouter& router);

private:
    void btnAddNewRow();
    void songPlaylistNameEditFinish(const QPersistentModelIndex& row, const QString& text);
    void songPlaylistEditFinish(const QPersistentModelIndex& row, qint64 playlistId, const QString& name);
    void songPlaylistAddFinish(const QPersistentModelIndex& row, const QString& name);
    /// A new list is refused: says why, and takes its row away.
    void updateAddPlaylist(const QString& message, const QPersistentModelIndex& row);
    void deletePlayList(ListKey list);
    void deleteCollectSongList(ListKey list);
    void warn(const QString& message);
    void confirm(const QString& message);

    ZVSelectTableView& sidebar_;
    SidebarModel& rows_;
    PageRouter& router_;
    /// What this user last typed for a new list that did not come about; the next new row starts with it.
    QString refusedName_;
    CollectTaskPtr collect_sheet_task_;
};
