/*
 * Runs all database access as jobs on one serial queue, so the connection is never used by two
 * threads at once. A write is a function that owns its values and tells whether it succeeded;
 * write() posts it and writeAndWait() blocks for its result, and both pass through apply(), which
 * wraps it in a transaction. Reads block the caller until their job has run. Jobs reach the
 * connection through dataBase(), which opens the file on demand.
 */
#include "app/storage/ZVXKDBManager.h"

#include "app/storage/AppSchema.h"
#include "app/storage/SongTable.h"
#include "comm/appinfo/CAppInfo.h"
#include "platform/Shared.h"

#include <QDir>

namespace {

// Table and column names must agree with those in the map of ZVSQLFormater.cpp. The download list
// pairs its own column with another field than these two do.
const zv::SongTable kQueue("PlayList", "IsDownload", &zv::StoredSong::isDownload);
const zv::SongTable kRecent("RecentList", "IsDownload", &zv::StoredSong::isDownload);
const zv::SongTable kDownloads("DownLoadList", "DownloadFinish", &zv::StoredSong::downloadFinish);

bool forgetPosition(zv::sqlite::Database& db)
{
    return db.run("DELETE FROM LastIndex");
}

LastPlay positionFromRow(const zv::sqlite::Row& row)
{
    // Columns are read by place, so the SELECT in updatePlayingSongInfo() must keep this order:
    // index, song id, picture, current time, total time.
    return {.index = row.get<int>(0),
            .playResID = row.get<QString>(1),
            .playSongPic = row.get<QString>(2),
            .currentTime = static_cast<double>(row.get<int>(3)),
            .totalTime = static_cast<double>(row.get<int>(4))};
}

/// The player has no finite time to give for a stream that never started.
qint64 wholeSeconds(double seconds)
{
    // Converting an infinity or NaN to an integer is undefined, hence the test. The fraction is
    // dropped: 61.9 becomes 61.
    return qIsFinite(seconds) ? static_cast<qint64>(seconds) : 0;
}

QString playTotalKey(qint64 user)
{
    return "ek2v-playtotal-" + QString::number(user);
}

} // namespace

ZVXKDBManager& ZVXKDBManager::sharedZVXKDBManager()
{
    return zv::shared<ZVXKDBManager>();
}

ZVXKDBManager::ZVXKDBManager() : dataPath_(QDir(CAppInfo::GetInstance().folders().documentDir).filePath("zvmusic.db"))
{
    // Posted from the body, when the path, the connection and the queue, declared in that order,
    // are all constructed.
    queue_.post([this] { dataBase(); });
}

void ZVXKDBManager::insertValueDB(const OnlineMediaItemList& songs)
{
    write(kQueue.insertion(songs));
}

void ZVXKDBManager::deleteValueDB(const OnlineMediaItemList& songs)
{
    write([remove = kQueue.removal(songs)](Database& db) { return remove(db) && forgetPosition(db); });
}

void ZVXKDBManager::replaceValueDB(const OnlineMediaItemList& songs)
{
    // The songs are captured before the job is posted. Each step runs only if the one before it
    // succeeded, and a false result fails the whole transaction.
    write([insert = kQueue.insertion(songs)](Database& db) {
        return db.run("DELETE FROM PlayList") && forgetPosition(db) && insert(db);
    });
}

OnlineMediaItemList ZVXKDBManager::queryDB()
{
    return queue_.run([this] { return kQueue.read(dataBase(), "ORDER BY ID"); });
}

void ZVXKDBManager::updateLastPlay(const LastPlay& position)
{
    write([position](Database& db) {
        // Emptying the table first keeps it at one row, the latest position.
        return forgetPosition(db) && db.run("INSERT INTO LastIndex (PlayID, ImageUrl, CurrentTime, TotalTime, "
                                            "PlayResID, StartPos, EndPos) VALUES (?, ?, ?, ?, ?, 0, 0)",
                                            position.index, position.playSongPic, wholeSeconds(position.currentTime),
                                            wholeSeconds(position.totalTime), position.playResID);
    });
}

void ZVXKDBManager::deleteLastPlay()
{
    write(forgetPosition);
}

LastPlay ZVXKDBManager::updatePlayingSongInfo(bool queueHoldsSongs, const SelectSong& select)
{
    const auto recorded = queue_.run([this] {
        return dataBase().row(
            positionFromRow,
            "SELECT PlayID, PlayResID, ImageUrl, CurrentTime, TotalTime FROM LastIndex ORDER BY rowid DESC");
    });
    // Without a record, a filled queue is offered index 0 and an empty one -1, both with an empty
    // song id. The callback runs on the caller's thread, after the queue's job has ended.
    const LastPlay position = recorded.value_or(LastPlay{.index = queueHoldsSongs ? 0 : -1});
    return select(position.index, position.playResID) ? position : LastPlay();
}

void ZVXKDBManager::insertRecentList(const OnlineMediaItemList& songs)
{
    write(kRecent.insertion(songs));
}

void ZVXKDBManager::deleteRecentList(const OnlineMediaItemList& songs)
{
    write(kRecent.removal(songs));
}

OnlineMediaItemList ZVXKDBManager::getRecentItems()
{
    return queue_.run([this] { return kRecent.read(dataBase(), "ORDER BY ID DESC"); });
}

bool ZVXKDBManager::insertDownLoadList(const OnlineMediaItemList& songs)
{
    return writeAndWait(kDownloads.insertion(songs));
}

void ZVXKDBManager::updateDownloadState(const OnlineMediaItemInfo& song)
{
    // Only the path and the id go into the job. Setting DownloadFinish to 1 moves the song from
    // getDownLoadingItems() to getDownLoadedItems().
    write([file = song.source(), id = song.persistentId()](Database& db) {
        return db.run("UPDATE DownLoadList SET Source = ?, DownloadFinish = 1, Type = ? WHERE PersistentId = ?", file,
                      MediaType::Downloaded, id);
    });
}

void ZVXKDBManager::deleteDownLoadedList(const OnlineMediaItemList& songs)
{
    write(kDownloads.removal(songs));
}

OnlineMediaItemList ZVXKDBManager::getDownLoadedItems()
{
    return queue_.run([this] { return kDownloads.read(dataBase(), "WHERE DownloadFinish = 1 ORDER BY ID DESC"); });
}

OnlineMediaItemList ZVXKDBManager::getDownLoadingItems()
{
    return queue_.run([this] { return kDownloads.read(dataBase(), "WHERE DownloadFinish = 0 ORDER BY ID"); });
}

std::optional<QString> ZVXKDBManager::shareTable_valueForKey(const QString& key)
{
    return queue_.run([&] { return dataBase().value<QString>("SELECT v FROM Share WHERE k = ?", key); });
}

void ZVXKDBManager::shareTable_setValue(const QString& value, const QString& key)
{
    // Replacing relies on k being the primary key of Share: a second value for a key takes the
    // place of the first.
    write(
        [key, value](Database& db) { return db.run("INSERT OR REPLACE INTO Share (k, v) VALUES (?, ?)", key, value); });
}

qint64 ZVXKDBManager::ek2v_playtotal_forUser(qint64 user)
{
    // A missing key becomes an empty string, which toLongLong() turns into 0, as it does text that
    // is no number.
    return shareTable_valueForKey(playTotalKey(user)).value_or(QString()).toLongLong();
}

void ZVXKDBManager::ek2v_save_playtotal(qint64 total, qint64 user)
{
    shareTable_setValue(QString::number(total), playTotalKey(user));
}

void ZVXKDBManager::write(std::function<bool(Database&)> change)
{
    // The job outlives this call, so it takes the change by move, not by reference.
    queue_.post([this, change = std::move(change)] { apply(change); });
}

bool ZVXKDBManager::writeAndWait(const std::function<bool(Database&)>& change)
{
    // Capturing by reference is enough here, since run() returns only after the job has finished.
    return queue_.run([&] { return apply(change); });
}

bool ZVXKDBManager::apply(const std::function<bool(Database&)>& change)
{
    // The call to dataBase() comes first and opens the file if need be, so the change then works
    // on an opened dataBase_.
    return dataBase().transaction([&] { return change(dataBase_); });
}

zv::sqlite::Database& ZVXKDBManager::dataBase()
{
    // A file that opens but whose schema cannot be set up is closed again. Otherwise isOpen()
    // would be true next time and the schema step would be skipped for good.
    if (!dataBase_.isOpen() && dataBase_.open(dataPath_) && !zv::AppSchema(dataBase_).creatTable())
        dataBase_.close();
    return dataBase_;
}
