#pragma once

#include "app/storage/LastPlay.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/SerialQueue.h"
#include "platform/sqlite/Database.h"

/// "zvmusic.db": the play queue and its position, the recent and download lists, and a table of keys and values.
///
/// Writes return at once, having copied what they store. They reach the file in the order of the calls, each whole or
/// not at all, and before the program quits. A read waits for the writes before it. Failures are logged, and a list
/// that cannot be read is empty. Any thread may call.
class ZVXKDBManager {
public:
    /// The first call opens the file, creating or upgrading it, in the background.
    static ZVXKDBManager& sharedZVXKDBManager();

    ZVXKDBManager();
    void shutDown() { waitForWrites(); }
    /// For a caller that is about to tell the listener that something is kept.
    void waitForWrites() { queue_.drain(); }

    [[nodiscard]] const QString& dataPath() const { return dataPath_; }

    // The play queue. Taking songs out of it also forgets the position. Songs are removed by id, with all their rows.
    void insertValueDB(const OnlineMediaItemList& songs);
    void deleteValueDB(const OnlineMediaItemList& songs);
    void deleteValueDB() { replaceValueDB({}); }
    /// Clears and refills the queue as one change.
    void replaceValueDB(const OnlineMediaItemList& songs);
    [[nodiscard]] OnlineMediaItemList queryDB();

    /// For quitting. A radio station has no position to come back to, so its caller records none.
    void updateLastPlay(const LastPlay& position);
    void deleteLastPlay();
    /// Makes the song at `index` the queue's current one if it has that id, and tells whether it did.
    using SelectSong = std::function<bool(int index, const QString& playResID)>;
    /// For starting, once the queue has its songs: offers it the recorded song, or without one its first place (-1 when
    /// it is empty). Gives what the player is to resume with, which is an empty record when the queue refuses.
    [[nodiscard]] LastPlay updatePlayingSongInfo(bool queueHoldsSongs, const SelectSong& select);

    // Recently played songs. The caller keeps the list short and free of repeats.
    void insertRecentList(const OnlineMediaItemList& songs);
    void deleteRecentList(const OnlineMediaItemList& songs);
    /// Newest first.
    [[nodiscard]] OnlineMediaItemList getRecentItems();

    // Downloads, which are unfinished when inserted.
    /// Waits for the write, since a download may be shown as added only once it is kept; false when it was not.
    [[nodiscard]] bool insertDownLoadList(const OnlineMediaItemList& songs);
    /// Marks the song's download as finished; its `source` is the path of the file.
    void updateDownloadState(const OnlineMediaItemInfo& song);
    void deleteDownLoadedList(const OnlineMediaItemList& songs);
    void deleteDownLoadingList(const OnlineMediaItemList& songs) { deleteDownLoadedList(songs); }
    /// Newest first.
    [[nodiscard]] OnlineMediaItemList getDownLoadedItems();
    /// Oldest first. The caller makes a paused download task of each.
    [[nodiscard]] OnlineMediaItemList getDownLoadingItems();

    [[nodiscard]] std::optional<QString> shareTable_valueForKey(const QString& key);
    void shareTable_setValue(const QString& value, const QString& key);
    /// How many songs the user has played; 0 when none is stored.
    [[nodiscard]] qint64 ek2v_playtotal_forUser(qint64 user);
    void ek2v_save_playtotal(qint64 total, qint64 user);

private:
    using Database = zv::sqlite::Database;

    void write(std::function<bool(Database&)> change);
    bool writeAndWait(const std::function<bool(Database&)>& change);
    /// For jobs on the queue: the change whole, or nothing of it.
    bool apply(const std::function<bool(Database&)>& change);
    /// For jobs on the queue. A file that failed to open is tried again each time.
    Database& dataBase();

    const QString dataPath_;
    Database dataBase_;
    zv::SerialQueue queue_{"zvmusic.db"};
};
