#pragma once

#include "app/shell/sidebar/ListKey.h"
#include "platform/Timer.h"

#include <QObject>

class MediaPlaylistData;
class PageRouter;
class SidebarModel;
class ZVSelectTableView;
struct ZVSongSheetInfo;

/// Keeps the sidebar's two blocks of lists in step with the listener's playlists and collected song lists.
class SidebarLists : public QObject {
public:
    SidebarLists(ZVSelectTableView& sidebar, PageRouter& router);

    /// Appends the playlists that have no row yet, and follows those that were renamed or deleted elsewhere.
    void updateUserLists();
    void removeUserLists();

    /// Empties the collected block, and fills it once start-up has had its turn.
    void reloadMyCollectSheetlist();

private:
    void addPlaylistSuccess(const MediaPlaylistData& list);
    void clearUI_CollectecSheetlist();
    void reloadUI_CollectecSheetlist();
    void addUI_CollectecSheetlist(const ZVSongSheetInfo& sheet);
    void removeUI_CollectecSheetlist(const ZVSongSheetInfo& sheet);

    ZVSelectTableView& sidebar_;
    SidebarModel& rows_;
    PageRouter& router_;
    zv::Timer collectedDelay_;
    std::unique_ptr<QObject> collectedObserver_;
};
