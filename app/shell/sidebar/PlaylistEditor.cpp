/*
 * Carries out the edits of lists that the sidebar's signals ask for. Creating and renaming go
 * through a local check of the name, then a check that answers later, and only then the playlist
 * manager. Until that answer the row already shows the new name, and the outcome either confirms
 * it or takes it back. Deleting asks the listener first. A collected sheet's row is not removed
 * here: SidebarLists does that when it hears that the sheet is no longer collected.
 */
#include "app/shell/sidebar/PlaylistEditor.h"

#include "app/account/SignInPrompts.h"
#include "app/foundation/Alert.h"
#include "app/foundation/InterfaceFlags.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playlists/PlaylistNames.h"
#include "app/shell/sidebar/ZVSelectTableView.h"
#include "app/shell/window/PageRouter.h"
#include "sync/mirror/CPlaylistManager.h"

namespace {

constexpr auto kRenamingFailed = "歌单重命名失败";
constexpr auto kCreatingFailed = "新建播放列表失败";

/// Why an edit did not come about, around the words for its failure.
QString explain(NameVerdict verdict, const QString& failure)
{
    switch (verdict) {
    case NameVerdict::Offline:
        return failure + "，请检查网络";
    case NameVerdict::NoUsableAnswer:
        return "数据异常，" + failure;
    case NameVerdict::Sensitive:
        return "抱歉，歌单名称中包含敏感信息，" + failure;
    case NameVerdict::TakenMeanwhile:
        return playlistNameMessage(PlaylistNameCheck::Taken);
    // An accepted name gets this far when the playlist manager itself did not carry out the edit;
    // the bare failure is all there is to say.
    case NameVerdict::Accepted:
        break;
    }
    return failure;
}

} // namespace

PlaylistEditor::PlaylistEditor(ZVSelectTableView& sidebar, PageRouter& router)
    : sidebar_(sidebar), rows_(sidebar.rows()), router_(router)
{
    connect(&sidebar_, &ZVSelectTableView::btnAddNewRow, this, &PlaylistEditor::btnAddNewRow);
    connect(&sidebar_, &ZVSelectTableView::songPlaylistNameEditFinish, this,
            &PlaylistEditor::songPlaylistNameEditFinish);
    connect(&sidebar_, &ZVSelectTableView::removalRequested, this, [this](ListKey list) {
        if (list.kind == ListKey::Kind::Playlist)
            deletePlayList(list);
        else
            deleteCollectSongList(list);
    });
    // The refused name belongs to the user who typed it, and must not be offered to the next one.
    connect(&ZVLocalDefaultsConfig::defaultLocalDefaultsConfig(), &ZVLocalDefaultsConfig::logInChanged, this,
            [this] { refusedName_.clear(); });
}

void PlaylistEditor::btnAddNewRow()
{
    if (!SignInPrompts::instance().requireEditableLists())
        return;
    TabBarRowModel row = TabBarRowModel::forNewList();
    // Takes the refused name and empties it in one go, so it is offered for a single new row.
    row.title = std::exchange(refusedName_, {});
    rows_.insert(SidebarRow::kFirstList, row);
    sidebar_.editRow(SidebarRow::kFirstList);
}

void PlaylistEditor::songPlaylistNameEditFinish(const QPersistentModelIndex& row, const QString& text)
{
    const TabBarRowModel& model = rows_.at(row.row());
    const QString name = text.trimmed();
    // A row without playlistInfo is a new list still being named. For an existing list, an
    // unchanged name ends the edit without a check or a message.
    if (!model.playlistInfo)
        songPlaylistAddFinish(row, name);
    else if (name != model.title)
        songPlaylistEditFinish(row, model.playlistInfo->id, name);
}

void PlaylistEditor::songPlaylistEditFinish(const QPersistentModelIndex& row, qint64 playlistId, const QString& name)
{
    if (const PlaylistNameCheck check = checkPlaylistName(name); check != PlaylistNameCheck::Acceptable) {
        warn(check == PlaylistNameCheck::TooLong ? "列表名不能超过20个文字！" : playlistNameMessage(check));
        return;
    }

    // Shows the name ahead of the verdict; the closure below sets the title again from the
    // manager.
    rows_.setTitle(row.row(), name);
    const auto rename = [this, row, playlistId, name](NameVerdict verdict) {
        // The index follows its row when others are inserted or removed, and turns invalid when
        // the row itself goes. In that case the rename is dropped.
        if (!row.isValid())
            return;
        auto& manager = CPlaylistManager::Instance();
        if (verdict == NameVerdict::Accepted && manager.RenamePlaylist(playlistId, name))
            confirm("歌单重命名成功");
        else
            warn(explain(verdict, kRenamingFailed));
        // After a failure the manager still has the old title, so this restores it; after a
        // success it gives the title as it was stored.
        if (const MediaPlaylistPtr list = manager.CustomPlaylistWithId(playlistId))
            rows_.setTitle(row.row(), list->playlistTitle());
    };
    verifyPlaylistName(name, playlistId, {this, rename});
}

void PlaylistEditor::songPlaylistAddFinish(const QPersistentModelIndex& row, const QString& name)
{
    // Must come before the check, because updateAddPlaylist() reads the refused name from the row.
    rows_.setTitle(row.row(), name);
    if (const PlaylistNameCheck check = checkPlaylistName(name); check != PlaylistNameCheck::Acceptable) {
        updateAddPlaylist(playlistNameMessage(check), row);
        return;
    }

    const auto create = [this, row, name](NameVerdict verdict) {
        if (!row.isValid())
            return;
        const MediaPlaylistPtr list =
            verdict == NameVerdict::Accepted ? CPlaylistManager::Instance().CreatePlaylist(name) : nullptr;
        // Covers both a refused name and a list that the manager could not create.
        if (!list) {
            updateAddPlaylist(explain(verdict, kCreatingFailed), row);
            return;
        }
        // Gives the row its key. From here on it counts as an existing list, and updateUserLists()
        // no longer passes over it.
        rows_.replace(row.row(), TabBarRowModel::forList({ListKey::Kind::Playlist, list->playlistId()}, name));
        confirm(QString("列表 “%1” 创建成功").arg(name));
    };
    // The new list has no id yet, so 0 stands in its place.
    verifyPlaylistName(name, 0, {this, create});
}

void PlaylistEditor::updateAddPlaylist(const QString& message, const QPersistentModelIndex& row)
{
    warn(message);
    // The title has to be saved before the row that holds it is removed.
    refusedName_ = rows_.at(row.row()).title;
    rows_.remove(row.row(), row.row() + 1);
}

void PlaylistEditor::deletePlayList(ListKey list)
{
    // Taken before the question, since the row may move or vanish while the alert is open; after
    // that the index is either up to date or invalid.
    const QPersistentModelIndex index = rows_.index(rows_.rowOf(list));
    if (showAlert("删除歌单", "是否确认删除该歌单？", "删除", "取消") != AlertResponse::FirstButton || !index.isValid())
        return;
    if (!CPlaylistManager::Instance().DeletePlaylist(list.id)) {
        warn("删除列表失败");
        return;
    }

    confirm("删除列表成功");
    const int row = index.row();
    rows_.remove(row, row + 1);
    // No selection means the deleted row may have been the selected one. With lists in rows 5 to
    // 7, deleting row 5 selects the list that moved up into 5, and deleting row 7 selects row 6.
    if (sidebar_.selectedRow() == SidebarRow::kNone)
        sidebar_.selectRow(row < rows_.endOfUserLists() ? row : row - 1);
    router_.forgetPagesOf(list);
}

void PlaylistEditor::deleteCollectSongList(ListKey list)
{
    // SidebarLists reads this when the sheet goes, and picks a neighbouring row only for a removal
    // that began in the sidebar.
    gSheetUncollectOrigin = UncollectOrigin::Sidebar;
    if (showAlert("取消收藏", "是否不再收藏该歌单？", "确定", "取消") != AlertResponse::FirstButton)
        return;

    const auto report = [this](int code) {
        collect_sheet_task_ = nullptr;
        if (code == 0)
            confirm("删除收藏成功");
        else
            warn("删除收藏失败");
    };
    auto& manager = ZVCollectSheetorMgr::shareIns();
    // Drops the request still held from an earlier removal, as there is room for one task only.
    // The report clears the pointer once its request has ended.
    manager.removeTask(collect_sheet_task_);
    collect_sheet_task_ = manager.collectSheet({.id = list.id}, false, {this, report});
}

void PlaylistEditor::warn(const QString& message)
{
    ZVHudAlert::alertWithWindow(&sidebar_, ZVHudAlert::Type::Warning, message);
}

void PlaylistEditor::confirm(const QString& message)
{
    ZVHudAlert::alertWithWindow(&sidebar_, ZVHudAlert::Type::Success, message);
}
