/*
 * Keeps the song lists in memory and in the database, and decides which downloads run. A new song
 * is stored, queued as `Waiting` by `addTask`, and started by `startWaitingTasks` when a place is
 * free; `finish` moves it to the downloaded list, and each pause, failure, deletion or finish lets
 * the next one start. `downloading_` and `tasks_` hold the same tasks, one for order and one for
 * lookup, as `downloaded_` and `paths_` do for finished songs, so each pair must change together.
 * Announcements come after the lists have changed, so that observers read the new state.
 */
#include "app/library/ZVDataManager.h"

#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/storage/ZVXKDBManager.h"
#include "comm/statistics/LogManager.h"
#include "platform/Notifications.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>

namespace {

constexpr char kTotalSizesKey[] = "download-sizes";

ZVXKDBManager& database()
{
    return ZVXKDBManager::sharedZVXKDBManager();
}

void announce(const char* change, const OnlineMediaItemList& songs)
{
    zv::notifications::post(change, QVariant::fromValue(songs));
}

/// The statistics line of a song whose download has ended in a whole file.
void logDownload(const DownloadItemInfo& task)
{
    const MediaItemInfo& song = *task.mediaInfo()->itemInfo;
    // The single `arg` call fills all places in one pass, so a title that holds "%2" is left as it
    // is. The suffix comes from `source`, which is the final path only after `keep`. A negative id
    // is written unsigned: -1 becomes 18446744073709551615.
    const QString text =
        QStringLiteral("|NA:%1|AR:%2|AL:%3|F:%4|SIZE:%5|RID:%6")
            .arg(song.title, song.artist, song.album, QFileInfo(song.source).suffix().toUpper(),
                 QString::number(task.totalSize()), QString::number(static_cast<quint64>(song.persistentId)));
    LogManager::GetInstance().Log({}, StatisticsAct::DownMusic, 0, true, {}, {}, text);
}

/// Takes the songs with the ids of `songs` out of the list, and gives them.
OnlineMediaItemList takeOut(OnlineMediaItemList& list, const OnlineMediaItemList& songs)
{
    QSet<qint64> ids;
    for (const OnlineMediaItemPtr& song : songs)
        ids.insert(song->persistentId());
    const auto stays = [&](const OnlineMediaItemPtr& song) { return !ids.contains(song->persistentId()); };
    // Both parts keep their order. With ids 5, 7, 9 in the list and 7 to be taken, `staying` is 2,
    // the list becomes 5, 9 and the result is 7. The result holds the list's own records, not
    // those passed in, and ids that are not listed are ignored.
    const qsizetype staying = std::stable_partition(list.begin(), list.end(), stays) - list.begin();
    const OnlineMediaItemList taken = list.mid(staying);
    list.resize(staying);
    return taken;
}

/// The lists keep records of their own, since a finished download changes its song's kind and source.
OnlineMediaItemPtr ownCopyOf(const OnlineMediaItemInfo& song)
{
    return OnlineMediaItemInfo::onlineMediaItemWithMediaItem(song.itemInfo->copy());
}

} // namespace

ZVDataManager::ZVDataManager() : recent_(database().getRecentItems()), downloaded_(database().getDownLoadedItems())
{
    for (const OnlineMediaItemPtr& song : std::as_const(downloaded_))
        paths_.insert(song->persistentId(), song->source());
    // Filled before the tasks are made, because `addTask` looks up each one's size here.
    totalSizes_ =
        QJsonDocument::fromJson(database().shareTable_valueForKey(kTotalSizesKey).value_or("").toUtf8()).object();
    for (const OnlineMediaItemPtr& song : database().getDownLoadingItems())
        addTask(song, DownloadState::Paused);

    applyDownloadQuality();
    zv::notifications::observe(ZVDownloadAudioQualityChange, this, [this] { applyDownloadQuality(); });
}

void ZVDataManager::shutDown()
{
    // Cuts off those who listen to this object. The tasks' signals still arrive here, so the
    // pausing below can still store their last sizes through `rememberSize`.
    disconnect();
    for (const DownloadItemPtr& task : std::as_const(downloading_))
        task->setDownloadState(DownloadState::Paused);
}

void ZVDataManager::addRecentMedia(const OnlineMediaItemPtr& song)
{
    const OnlineMediaItemPtr entry = ownCopyOf(*song);
    // Taking the song out first turns a repeat into a move to the front. A full list that gets a
    // new song drops its last one, leaving 99 before the new one makes 100.
    OnlineMediaItemList dropped = takeOut(recent_, {entry});
    while (recent_.size() >= kMaxRecentSongs)
        dropped.append(recent_.takeLast());
    recent_.prepend(entry);

    // The deletion goes first, since `dropped` may hold an earlier entry of the very song that is
    // inserted next.
    if (!dropped.isEmpty())
        database().deleteRecentList(dropped);
    database().insertRecentList({entry});
    announce(kRecentObjectChange, {entry});
}

void ZVDataManager::deleteRecentMedia(const OnlineMediaItemList& songs)
{
    const OnlineMediaItemList deleted = takeOut(recent_, songs);
    if (deleted.isEmpty())
        return;
    database().deleteRecentList(deleted);
    announce(kRecentObjectChange, deleted);
}

bool ZVDataManager::isDownLoadedOrDownLoading(qint64 songId) const
{
    return isDownLoadedItem(songId) || tasks_.contains(songId);
}

std::optional<QString> ZVDataManager::getLoacalPath(qint64 songId) const
{
    return isDownLoadedItem(songId) ? std::optional(paths_[songId]) : std::nullopt;
}

void ZVDataManager::deleteDownloaded(const OnlineMediaItemList& songs)
{
    OnlineMediaItemList gone;
    for (const OnlineMediaItemPtr& song : songs) {
        const std::optional<QString> path = getLoacalPath(song->persistentId());
        if (!path)
            continue;
        // A file that is already gone counts as deleted, so its song can still leave the list.
        if (QFile file(*path); file.exists() && !file.remove()) {
            qWarning().noquote() << "cannot delete" << *path << "-" << file.errorString();
            continue;
        }
        // Forgotten at once, so that a song that is twice in `songs` is skipped the second time.
        paths_.remove(song->persistentId());
        gone.append(song);
    }
    if (gone.isEmpty())
        return;
    database().deleteDownLoadedList(gone);
    database().waitForWrites(); // or a crash would bring the entries back without their files
    announce(kDownloadedDeleteObject, takeOut(downloaded_, gone));
}

bool ZVDataManager::addDownloads(const OnlineMediaItemList& songs)
{
    OnlineMediaItemList added;
    QSet<qint64> ids; // a song that is twice in the batch is queued once
    for (const OnlineMediaItemPtr& song : songs) {
        const qint64 id = song->persistentId();
        if (!isDownLoadedOrDownLoading(id) && !ids.contains(id)) {
            ids.insert(id);
            added.append(ownCopyOf(*song));
        }
    }
    if (added.isEmpty())
        return true;
    // Stored before any task exists, so that a failure leaves nothing in memory to undo.
    if (!database().insertDownLoadList(added))
        return false;
    for (const OnlineMediaItemPtr& song : std::as_const(added))
        addTask(song, DownloadState::Waiting);
    // Announced before the start, which sends `downloadChanged` for these ids.
    announce(kDownloadingAddObject, added);
    startWaitingTasks();
    return true;
}

void ZVDataManager::pauseDownloads(const OnlineMediaItemList& songs)
{
    for (const DownloadItemPtr& task : tasksOf(songs)) {
        if (!task->isAtRest())
            task->setDownloadState(DownloadState::Paused);
    }
    // Only after the whole batch is paused; otherwise a place freed by one song could go to
    // another that is about to be paused.
    startWaitingTasks();
}

void ZVDataManager::resumeDownloads(const OnlineMediaItemList& songs)
{
    for (const DownloadItemPtr& task : tasksOf(songs)) {
        if (task->isAtRest())
            task->setDownloadState(DownloadState::Waiting);
    }
    startWaitingTasks();
}

void ZVDataManager::deleteDownloading(const OnlineMediaItemList& songs)
{
    OnlineMediaItemList deleted;
    // `tasksOf` gives a list of its own, so `removeTask` may change `downloading_` and `tasks_`
    // within the loop.
    for (const DownloadItemPtr& task : tasksOf(songs)) {
        task->discard();
        removeTask(task);
        deleted.append(task->mediaInfo());
    }
    if (deleted.isEmpty())
        return;
    database().deleteDownLoadingList(deleted);
    announce(kDownloadingDeleteObject, deleted);
    startWaitingTasks();
}

void ZVDataManager::applyDownloadQuality()
{
    // Read when a task starts, so songs that are already waiting get the new quality too, while
    // running ones go on as they began.
    downloadQuality_ = AudioQuality(ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().downloadAudioQuality());
}

DownloadItemList ZVDataManager::tasksOf(const OnlineMediaItemList& songs) const
{
    DownloadItemList tasks;
    for (const OnlineMediaItemPtr& song : songs) {
        if (const DownloadItemPtr task = downloadingItem(song->persistentId()))
            tasks.append(task);
    }
    return tasks;
}

void ZVDataManager::addTask(const OnlineMediaItemPtr& song, DownloadState state)
{
    const qint64 id = song->persistentId();
    const auto task =
        std::make_shared<DownloadItemInfo>(song, state, totalSizes_.value(QString::number(id)).toInteger());
    // The plain pointer is deliberate: a `DownloadItemPtr` held by the task's own connection would
    // keep the task alive for good. The connection ends with the task, so the pointer is valid
    // whenever this runs.
    connect(task.get(), &DownloadItemInfo::changed, this, [this, id, changed = task.get()] {
        rememberSize(id, changed->totalSize());
        Q_EMIT downloadChanged(id);
    });
    // This drops the task inside its own signal, after which it touches nothing.
    connect(task.get(), &DownloadItemInfo::received, this, [this, id] { finish(downloadingItem(id)); });
    connect(task.get(), &DownloadItemInfo::failed, this, &ZVDataManager::startWaitingTasks);
    downloading_.append(task);
    tasks_.insert(id, task);
}

void ZVDataManager::removeTask(const DownloadItemPtr& task)
{
    downloading_.removeOne(task);
    tasks_.remove(task->mediaInfo()->persistentId());
    rememberSize(task->mediaInfo()->persistentId(), 0);
}

/// So that a download shows its progress after a restart too, and can tell when the recording has been replaced.
void ZVDataManager::rememberSize(qint64 songId, qint64 totalSize)
{
    const QString key = QString::number(songId);
    // `changed` comes several times a second while a song downloads, and this keeps it from
    // writing each time. A missing entry reads as 0.
    if (totalSizes_.value(key).toInteger() == totalSize)
        return;
    // Inserting `Undefined` removes the key, so a size of 0 leaves no entry behind.
    totalSizes_.insert(key, totalSize > 0 ? QJsonValue(totalSize) : QJsonValue::Undefined);
    database().shareTable_setValue(QJsonDocument(totalSizes_).toJson(QJsonDocument::Compact), kTotalSizesKey);
}

void ZVDataManager::startWaitingTasks()
{
    auto running = std::ranges::count(downloading_, DownloadState::Downloading, &DownloadItemInfo::downloadState);
    // Goes through a copy, since `start` emits `changed` and a listener may alter the list. Oldest
    // come first: with two running and three waiting, the first waiting one starts and the other
    // two stay queued.
    for (const DownloadItemPtr& task : DownloadItemList(downloading_)) {
        if (running < kMaxRunningDownloads && task->downloadState() == DownloadState::Waiting) {
            task->start(downloadQuality_);
            ++running;
        }
    }
}

void ZVDataManager::finish(const DownloadItemPtr& task)
{
    // A listed path counts as taken even when its file has gone, so no two songs get the same one.
    const auto isListed = [this](const QString& path) { return std::ranges::count(paths_, path) > 0; };
    // A task that could not be kept has already failed, and its `failed` signal has called
    // `startWaitingTasks`.
    if (!task->keep(isListed))
        return;

    const OnlineMediaItemPtr& song = task->mediaInfo();
    // From here on only the caller's pointer keeps the task alive, and it lasts until this method
    // returns. `song` refers into the task, and `keep` has already given it its new source.
    removeTask(task);
    downloaded_.prepend(song);
    paths_.insert(song->persistentId(), song->source());
    database().updateDownloadState(*song);
    // The file already bears its final name, so a crash before the entry is written could leave
    // the song listed as unfinished with its temporary file gone.
    database().waitForWrites();

    announce(kDownloadingDeleteObject, {song});
    announce(kDownloadedAddObject, {song});
    zv::notifications::post(ZVDownloadFinish, QVariant::fromValue(task));
    logDownload(*task);
    startWaitingTasks();
}
