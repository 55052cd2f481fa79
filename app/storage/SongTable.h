#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/sqlite/Database.h"

namespace zv {

/// A song as a row of "PlayList", "RecentList" or "DownLoadList" holds it.
struct StoredSong {
    qint64 id = 0;
    MediaType type = MediaType::ITunes;
    qint64 persistentId = 0;
    QString title;
    QString artist;
    QString album;
    int duration = 0;
    QString source;
    bool hasMV = false;
    int isDownload = 0;     ///< Not in "DownLoadList".
    int downloadFinish = 0; ///< Only in "DownLoadList".
    qint64 payFlag = 0;
    std::optional<QString> qualities; ///< Missing in rows from before version 3.0.0, which have the next two instead.
    QString oldMusicQuality;
    QString oldMVQuality;

    // No longer read; written as the schema expects them.
    int playListId = 2;
    bool isLocalMusic = false;
};

/// One of the three song lists of "zvmusic.db", whose tables differ in one column.
class SongTable {
public:
    /// A write that has its own copy of the songs, so it can run on another thread while they change.
    using Change = std::function<bool(sqlite::Database&)>;

    SongTable(const char* name, const char* ownColumn, int StoredSong::*ownField);

    [[nodiscard]] Change insertion(const OnlineMediaItemList& songs) const;
    [[nodiscard]] Change removal(const OnlineMediaItemList& songs) const;
    /// Empty when the table cannot be read.
    [[nodiscard]] OnlineMediaItemList read(sqlite::Database& db, const char* clauses) const;

private:
    std::string name_;
    sqlite::Table<StoredSong> table_;
};

} // namespace zv
