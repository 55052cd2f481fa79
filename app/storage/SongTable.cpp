/*
 * Converts songs between the catalogue's records and the rows of one table, with a single column
 * list for reading and writing. insertion and removal do not touch the database: they return a
 * Change that carries its own data and does the work when called with a database. A Change also
 * keeps a pointer to its SongTable, which must outlive it. read runs at once and accepts rows with
 * either form of the audio qualities, while new rows are written in the current form only.
 */
#include "app/storage/SongTable.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zv {
namespace {

// Leaves the qualities unset, since their text is made later in insertion; the fields not named
// here keep the defaults of StoredSong.
StoredSong rowOf(const MediaItemInfo& song)
{
    return {.type = song.type,
            .persistentId = song.persistentId,
            .title = song.title,
            .artist = song.artist,
            .album = song.album,
            .duration = song.duration,
            .source = song.source,
            .hasMV = song.hasMV,
            .isDownload = song.isDownload,
            .payFlag = song.chargeStatus};
}

/// Reads the JSON in which versions before 3.0.0 kept the audio levels: {"h": {"format": "mp3", ...}, ...}.
MediaQualityInfo::Levels levelsFromJson(const QString& json)
{
    MediaQualityInfo::Levels levels;
    // Text that is not a JSON object gives an empty map, and so no levels.
    const QVariantMap entries = QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap();
    for (const auto [level, entry] : entries.asKeyValueRange()) {
        // An entry that is not an object becomes an empty map and adds no level. For {"h":
        // {"format": "mp3"}} the result is levels["h"]["format"] = "mp3"; a number such as 320
        // becomes the text "320".
        const QVariantMap pairs = entry.toMap();
        for (const auto [key, value] : pairs.asKeyValueRange())
            levels[level][key] = value.toString();
    }
    return levels;
}

OnlineMediaItemPtr songOf(const StoredSong& row)
{
    const MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(row.type);
    song->persistentId = row.persistentId;
    song->title = row.title;
    song->artist = row.artist;
    song->album = row.album;
    song->duration = row.duration;
    song->source = row.source;
    song->hasMV = row.hasMV;
    song->isDownload = row.isDownload;
    song->chargeStatus = row.payFlag;
    // No value marks a row from before the MediaQualityInfo column; its qualities come from the
    // two older columns.
    if (row.qualities) {
        // These tables keep no stamp, so the qualities count as overdue.
        song->mediaQualityInfo.updateMediaQualityOptionByDbStr(*row.qualities, 0);
    } else {
        song->mediaQualityInfo.updateMVQualityByStr(row.oldMVQuality);
        song->mediaQualityInfo.updateQualityByDic(levelsFromJson(row.oldMusicQuality));
    }
    return OnlineMediaItemInfo::onlineMediaItemWithMediaItem(song);
}

} // namespace

// The tables differ in one column, which the caller names together with the field that holds it.
// The other columns are common to all.
SongTable::SongTable(const char* name, const char* ownColumn, int StoredSong::*ownField)
    : name_(name), table_(name, {{"ID", &StoredSong::id},
                                 {"Type", &StoredSong::type},
                                 {"PersistentId", &StoredSong::persistentId},
                                 {"Title", &StoredSong::title},
                                 {"Artist", &StoredSong::artist},
                                 {"Album", &StoredSong::album},
                                 {"Duration", &StoredSong::duration},
                                 {"Source", &StoredSong::source},
                                 {"HasMV", &StoredSong::hasMV},
                                 {"MVQuality", &StoredSong::oldMVQuality},
                                 {"PlayListId", &StoredSong::playListId},
                                 {"IsLocalMusic", &StoredSong::isLocalMusic},
                                 {ownColumn, ownField},
                                 {"MusicQuality", &StoredSong::oldMusicQuality},
                                 {"PayFlag", &StoredSong::payFlag},
                                 {"MediaQualityInfo", &StoredSong::qualities}})
{}

SongTable::Change SongTable::insertion(const OnlineMediaItemList& songs) const
{
    // A queue of ten thousand songs is stored while the listener waits for the first of them. The copies share the
    // records' texts and levels, so taking them is quick; the one text that is new for each row is made by the writer.
    std::vector<StoredSong> rows;
    // Runs parallel to `rows`: the same index belongs to the same song in both.
    std::vector<MediaQualityInfo> qualities;
    rows.reserve(static_cast<size_t>(songs.size()));
    qualities.reserve(static_cast<size_t>(songs.size()));
    for (const OnlineMediaItemPtr& song : songs) {
        // Copied now, so a later change to a record's fields does not reach the rows. Each song
        // needs an itemInfo, as it is dereferenced untested.
        rows.push_back(rowOf(*song->itemInfo));
        qualities.push_back(song->itemInfo->mediaQualityInfo);
    }
    // Mutable because the call fills the quality texts into its own rows before inserting them.
    return [this, rows = std::move(rows), qualities = std::move(qualities)](sqlite::Database& db) mutable {
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].qualities = qualities[row].buildMediaQualityOptionDbStr();
        return db.insertAll(table_, std::span(rows));
    };
}

SongTable::Change SongTable::removal(const OnlineMediaItemList& songs) const
{
    std::vector<qint64> ids;
    for (const OnlineMediaItemPtr& song : songs)
        ids.push_back(song->persistentId());
    return [this, ids = std::move(ids)](sqlite::Database& db) {
        // The ids travel as one JSON array in one parameter, so the number of songs does not
        // change the statement. Every row with a listed id goes, also when a song is stored twice;
        // an empty array deletes nothing.
        return db.run("DELETE FROM " + name_ + " WHERE PersistentId IN (SELECT value FROM json_each(?))", ids);
    };
}

OnlineMediaItemList SongTable::read(sqlite::Database& db, const char* clauses) const
{
    // `clauses` is appended to the SELECT as it stands and nothing is bound to it, so it has to be
    // complete SQL, such as an ORDER BY.
    const auto songs =
        db.rows([this](const sqlite::Row& row) { return songOf(table_(row)); }, table_.select() + ' ' + clauses);
    // A failed query gives an empty list, which the caller cannot tell from an empty table.
    return songs ? OnlineMediaItemList(songs->begin(), songs->end()) : OnlineMediaItemList();
}

} // namespace zv
