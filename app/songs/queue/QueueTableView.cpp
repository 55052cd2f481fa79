#include "app/songs/queue/QueueTableView.h"

#include "app/foundation/NotificationNames.h"
#include "app/playback/ZVCollectionMusicManager.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/playback/ZVRadioManager.h"
#include "app/storage/ZVXKDBManager.h"
#include "platform/Notifications.h"

#include <QShowEvent>

namespace {

ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

ZVPlayList& queue()
{
    return ZVPlayList::sharedZVPlayList();
}

bool radioPlays()
{
    return player().playListType() == PlayListType::Radio;
}

} // namespace

QueueTableView::QueueTableView(SongRowKind kind, QWidget* parent) : ZVSonglistTableView(kind, parent)
{
    setObjectName("songListTableView");
    setAccessibleName("播放列表");
    setDoubleAction([this] { playMusic(); });
    setDeleteAction("从列表中删除", [this](const OnlineMediaItemList&) { btnDeleteClick(); });

    const auto follow = [this] {
        if (isVisible())
            readQueue();
    };
    connect(&queue(), &ZVPlayList::currentIndexChanged, this, follow);
    connect(&player(), &ZVMusicPlayer::playListTypeChanged, this, follow);
    zv::notifications::observe(ZVRadioBeginPlay, this, follow);
}

void QueueTableView::updatePlayListItem()
{
    readQueue();
    if (!radioPlays() && queue().currentMediaItem())
        scrollToRow(queue().currentMediaItemIndex());
}

void QueueTableView::readQueue()
{
    if (!radioPlays())
        setDisplayItems(queue().getItemsListArray());
    else if (const auto& station = ZVRadioManager::sharedZVRadioManager().nowPlayingRadio())
        setDisplayItems(OnlineItemList{station});
    else
        setDisplayItems(OnlineItemList());
    Q_EMIT rowsChanged(model()->rowCount(), radioPlays());
}

void QueueTableView::playMusic()
{
    const QList<int> rows = selectedRows();
    if (radioPlays())
        player().playOrPause();
    else if (kind() == SongRowKind::Popover)
        ZVSonglistTableView::playMusic();
    else if (!rows.isEmpty())
        player().playItemIndex(rows.first(), false);
}

bool QueueTableView::playMusicPauses() const
{
    return radioPlays() && player().bIsPlaying();
}

void QueueTableView::clearPlayList()
{
    player().setPlayListType(PlayListType::Ordinary);
    player().setPlaySongPic({});
    player().setSongLrcState(LyricState::None);
    ZVCollectionMusicManager::sharedCollectionMusicManager().setCurrentOnlineItemInfo(nullptr);
    queue().clearPlayList();
    player().playItemNext(true);
    updatePlayListItem();
    ZVXKDBManager::sharedZVXKDBManager().deleteValueDB();
}

void QueueTableView::btnDeleteClick()
{
    QList<int> rows = selectedRows();
    clearSelection();
    std::ranges::reverse(rows);
    queue().deletaItems(rows);
    // Deleting by id would also take the song's other entries, which stay in the queue.
    ZVXKDBManager::sharedZVXKDBManager().replaceValueDB(queue().getItemsListArray());
    updatePlayListItem();
}

void QueueTableView::showEvent(QShowEvent* event)
{
    ZVSonglistTableView::showEvent(event);
    event->spontaneous() ? readQueue() : updatePlayListItem();
}
