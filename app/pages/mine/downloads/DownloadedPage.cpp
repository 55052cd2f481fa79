/*
 * Lists the downloaded songs and lets the user open their folder or delete them together with
 * their files. load() takes the songs from ZVDataManager, and the page is invalidated when a
 * download is added or deleted. The tabs are lent to it by its owner through showTabs().
 */
#include "app/pages/mine/downloads/DownloadedPage.h"

#include "app/foundation/Alert.h"
#include "app/foundation/NotificationNames.h"
#include "app/kit/buttons/TextButton.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/library/DownloadFolder.h"
#include "app/library/ZVDataManager.h"
#include "app/pages/mine/PathText.h"
#include "app/pages/songlist/SongListHeader.h"
#include "app/songs/table/ZVSonglistTableView.h"

#include <QDesktopServices>
#include <QUrl>

DownloadedPage::DownloadedPage()
    : MySongsPage({.objectName = "downloadedPage",
                   .kind = "我的下载",
                   .title = "已下载",
                   .cover = "downloaded_default",
                   .emptyText = "还没有下载过歌曲，下载之后没有网络也能听"})
{
    hideDownloadAll();
    header().setDescription("保存在 " + zv::pathText(zv::downloads::folder()));
    auto* open = new ZVButtonCell("board_list_folder", "打开文件夹");
    header().addButton(open, "btnOpenFolder");
    connect(open, &ZVButtonCell::clicked, this, &DownloadedPage::openFolder);
    songListView().setDeleteAction("删除歌曲和文件", [this](const auto& songs) { deleteSongs(songs); });
    invalidateOn({kDownloadedAddObject, kDownloadedDeleteObject});
}

void DownloadedPage::showTabs(QWidget& tabs)
{
    header().setFoot(&tabs);
    // Read after setFoot(), so that the height can take the tabs into account.
    setOverlayTop(header().minimumHeight());
}

void DownloadedPage::load()
{
    showSongs(ZVDataManager::dataManager().downloadedItems());
}

void DownloadedPage::openFolder()
{
    const QString folder = zv::downloads::folder();
    // mkpath() also succeeds when the folder exists, and creates it when nothing has been
    // downloaded yet. If it fails, opening is not tried and the warning appears.
    if (!QDir().mkpath(folder) || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Warning, "无法打开文件夹！");
}

void DownloadedPage::deleteSongs(const OnlineMediaItemList& songs)
{
    const QString question = QStringLiteral("是否删除选中的%1首歌曲？下载的文件也会一并删除。").arg(songs.size());
    if (showAlert("删除歌曲", question, "删除", "取消") != AlertResponse::FirstButton)
        return;
    ZVDataManager& lists = ZVDataManager::dataManager();
    lists.deleteDownloaded(songs);
    // Success is judged by looking the songs up again: one that still counts as downloaded is
    // enough for the warning, which appears once however many are left.
    if (std::ranges::any_of(songs, [&](const auto& song) { return lists.isDownLoadedItem(song->persistentId()); }))
        ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Warning, "删除歌曲失败!");
}
