/*
 * Keeps songs in the "music" table, with kSongs as the link between record fields and columns.
 * Inserts and updates go through that mapping, while deletes are plain SQL on _id or on the whole
 * table. The table must exist before the other statements can succeed.
 */
#include "dbmgr/ZVDao/ZVDaoARMusic.h"

namespace zvsync {
namespace {

using Song = CARMusicInfo;

// Names here must match the columns in CreateTable. A new field needs an entry here and a column
// there, and a database that already has the table needs the column added to it as well, because
// IF NOT EXISTS leaves an existing table as it is.
const zv::sqlite::Table<Song> kSongs("music", {{"_id", &Song::_id},
                                               {"m_sid", &Song::m_sid},
                                               {"m_type", &Song::m_type},
                                               {"m_title", &Song::m_title},
                                               {"m_artist", &Song::m_artist},
                                               {"m_album", &Song::m_album},
                                               {"r_duration", &Song::r_duration},
                                               {"m_genre", &Song::m_genre},
                                               {"m_lyrics_path", &Song::m_lyrics_path},
                                               {"m_pic_path", &Song::m_pic_path},
                                               {"m_year", &Song::m_year},
                                               {"m_tag", &Song::m_tag},
                                               {"has_mv", &Song::has_mv},
                                               {"mv_quality", &Song::mv_quality},
                                               {"m_category", &Song::m_category},
                                               {"m_hot", &Song::m_hot},
                                               {"m_comment", &Song::m_comment}});

} // namespace

bool ZVDaoARMusic::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS music (_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "m_sid INTEGER NOT NULL DEFAULT(-1),m_type INTEGER NOT NULL DEFAULT(0), m_title TEXT, m_artist TEXT, "
        "m_album TEXT, r_duration INTEGER DEFAULT(0), m_genre TEXT, m_lyrics_path TEXT, m_pic_path TEXT, "
        "m_year TEXT, m_tag TEXT, has_mv INTEGER, mv_quality TEXT,m_category TEXT, m_hot INTEGER DEFAULT(0), "
        "m_comment TEXT);");
}

bool ZVDaoARMusic::InsertSongs(std::span<CARMusicInfo> songs) const
{
    return db_.insertAll(kSongs, songs);
}

bool ZVDaoARMusic::InsertSong(CARMusicInfo& song) const
{
    return db_.insert(kSongs, song);
}

bool ZVDaoARMusic::DeleteSongById(qint64 id) const
{
    return db_.run("DELETE FROM music WHERE _id = ?", id);
}

bool ZVDaoARMusic::DeleteAllSongs() const
{
    // Empties the table without dropping it. SQLite keeps the AUTOINCREMENT counter, so if the
    // highest id was 40, the next one it assigns is 41, not 1.
    return db_.run("DELETE FROM music");
}

bool ZVDaoARMusic::UpdateSongRow(const CARMusicInfo& song) const
{
    return db_.update(kSongs, song);
}

} // namespace zvsync
