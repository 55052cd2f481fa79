/*
 * Lists the recently played songs held by ZVDataManager, under a header with a clear button. The
 * clear button and the table's delete action both end in deleteRecentMedia(). The page is
 * invalidated on kRecentObjectChange, and load() reads the list afresh.
 */
#include "app/pages/mine/ZVRecentViewController.h"

#include "app/foundation/Alert.h"
#include "app/foundation/NotificationNames.h"
#include "app/kit/buttons/TextButton.h"
#include "app/library/ZVDataManager.h"
#include "app/pages/songlist/SongListHeader.h"
#include "app/songs/table/ZVSonglistTableView.h"

ZVRecentViewController::ZVRecentViewController()
    : MySongsPage({.objectName = "recentPage",
                   .kind = "我的音乐",
                   .title = "最近播放",
                   .cover = "recent_default",
                   .emptyText = "还没有播放记录，听过的歌曲会出现在这里"}),
      btnClear_(new ZVButtonCell("board_list_clear", "清空列表"))
{
    ZVDataManager& lists = ZVDataManager::dataManager();
    header().setDescription(QStringLiteral("保留最近听过的%1首歌曲").arg(ZVDataManager::kMaxRecentSongs));
    header().addButton(btnClear_, "btnClear");
    connect(btnClear_, &ZVButtonCell::clicked, this, [&lists] {
        // Clearing takes the whole list as it is at the click, and any answer but the first button
        // leaves it alone.
        if (showAlert("清空列表", "是否清空最近播放列表？", "清空", "取消") == AlertResponse::FirstButton)
            lists.deleteRecentMedia(lists.recentItems());
    });
    songListView().setDeleteAction("从列表中删除", [&lists](const auto& songs) { lists.deleteRecentMedia(songs); });
    invalidateOn({kRecentObjectChange});
}

void ZVRecentViewController::load()
{
    const OnlineMediaItemList& songs = ZVDataManager::dataManager().recentItems();
    showSongs(songs);
    // Follows the list on each load, so that an empty one never raises the question.
    btnClear_->setEnabled(!songs.isEmpty());
}
