#include "dbmgr/ZVDao/ZVDaoSongBigPicture.h"

#include "platform/Clock.h"

namespace zvsync {
namespace {

using Picture = SongBigPictureRecord;

const zv::sqlite::Table<Picture> kPictures("SongBigPicture", {{"id", &Picture::id},
                                                              {"name", &Picture::name},
                                                              {"time", &Picture::time},
                                                              {"type", &Picture::type},
                                                              {"song_id", &Picture::song_id},
                                                              {"url", &Picture::url},
                                                              {"file", &Picture::file}});

constexpr int kTrimAboveRows = 5000;
constexpr std::chrono::seconds kTrimAge = std::chrono::days(30);

} // namespace

bool ZVDaoSongBigPicture::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS SongBigPicture (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
        "time TIMESTAMP DEFAULT (datetime('now', 'localtime')),type INTEGER DEFAULT 0,song_id INTEGER NOT NULL, "
        "url TEXT, file TEXT);");
}

bool ZVDaoSongBigPicture::InsertBigPicture(SongBigPictureRecord& picture) const
{
    return db_.insert(kPictures, picture);
}

bool ZVDaoSongBigPicture::DeleteBigPicturesOfSong(qint64 songId) const
{
    return db_.run("DELETE FROM SongBigPicture WHERE song_id = ?", songId);
}

bool ZVDaoSongBigPicture::TrimBigPictures() const
{
    return db_.run("DELETE FROM SongBigPicture WHERE (SELECT COUNT(1) FROM SongBigPicture) > ? AND time < datetime(?, "
                   "'unixepoch', 'localtime')",
                   kTrimAboveRows, zv::Clock::secondsSinceEpoch() - kTrimAge.count());
}

bool ZVDaoSongBigPicture::HasBigPicturesOfSong(qint64 songId) const
{
    return CountBigPicturesOfSong(songId) > 0;
}

int ZVDaoSongBigPicture::CountBigPicturesOfSong(qint64 songId) const
{
    return db_.value<int>("SELECT COUNT(1) FROM SongBigPicture WHERE song_id = ?", songId).value_or(0);
}

Rows<SongBigPictureRecord> ZVDaoSongBigPicture::SelectBigPicturesOfSong(qint64 songId) const
{
    return db_.rows(kPictures, kPictures.select() + " WHERE song_id = ? ORDER BY id", songId);
}

} // namespace zvsync
