/*
 * Stores artists by unique name in one table and their portraits in a second one that points to
 * them by artist_id. The methods ending in OfName, apart from the insert path, first turn the name
 * into an id with SelectArtistId, then call the method that works by id, and stop if the name is
 * unknown. Saving and deleting by name run several statements without opening a transaction, so a
 * caller that needs all or nothing must open one.
 */
#include "dbmgr/ZVDao/ZVDaoArtistPortrait.h"

namespace zvsync {

bool ZVDaoArtistPortrait::CreateTable() const
{
    return db_.execute(
               "CREATE TABLE IF NOT EXISTS artist (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, "
               "time TIMESTAMP DEFAULT (datetime('now', 'localtime')))") &&
           db_.execute(
               "CREATE TABLE IF NOT EXISTS artistPortrait (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "artist_id INTEGER NOT NULL, url TEXT, file TEXT, FOREIGN KEY (artist_id) REFERENCES artist (id))");
}

bool ZVDaoArtistPortrait::InsertPortrait(qint64 artist, const QString& url, const QString& file) const
{
    return db_.run("INSERT INTO artistPortrait (artist_id, url, file) VALUES (?, ?, ?)", artist, url, file);
}

bool ZVDaoArtistPortrait::UpdatePortraitUrl(qint64 artist, const QString& url) const
{
    // Matches by artist, not by portrait row, so an artist with three portraits gets the same url
    // in all three.
    return db_.run("UPDATE artistPortrait SET url = ? WHERE artist_id = ?", url, artist);
}

bool ZVDaoArtistPortrait::UpdatePortraitFile(qint64 artist, const QString& file) const
{
    return db_.run("UPDATE artistPortrait SET file = ? WHERE artist_id = ?", file, artist);
}

bool ZVDaoArtistPortrait::DeletePortrait(qint64 artist) const
{
    return db_.run("DELETE FROM artistPortrait WHERE artist_id = ?", artist);
}

bool ZVDaoArtistPortrait::DeleteArtistById(qint64 artist) const
{
    return db_.run("DELETE FROM artist WHERE id = ?", artist);
}

std::optional<QString> ZVDaoArtistPortrait::SelectPortraitUrl(qint64 artist) const
{
    // Without an ORDER BY, which row answers for an artist with several portraits is not fixed.
    return db_.value<QString>("SELECT url FROM artistPortrait WHERE artist_id = ?", artist);
}

std::optional<QString> ZVDaoArtistPortrait::SelectPortraitFile(qint64 artist) const
{
    return db_.value<QString>("SELECT file FROM artistPortrait WHERE artist_id = ?", artist);
}

bool ZVDaoArtistPortrait::SaveArtistPortrait(const QString& name, const QString& url, const QString& file) const
{
    if (name.isEmpty())
        return false;
    if (const auto known = SelectArtistId(name))
        return UpdatePortraitUrl(*known, url) && UpdatePortraitFile(*known, file);
    // The result of run serves only as a sign of success here, so the id that SQLite assigned is
    // read back by the unique name.
    const auto added = db_.run("INSERT INTO artist (name) VALUES (?)", name) ? SelectArtistId(name) : std::nullopt;
    return added && InsertPortrait(*added, url, file);
}

bool ZVDaoArtistPortrait::UpdatePortraitUrlOfName(const QString& name, const QString& url) const
{
    const auto artist = SelectArtistId(name);
    return artist && UpdatePortraitUrl(*artist, url);
}

bool ZVDaoArtistPortrait::UpdatePortraitFileOfName(const QString& name, const QString& file) const
{
    const auto artist = SelectArtistId(name);
    return artist && UpdatePortraitFile(*artist, file);
}

bool ZVDaoArtistPortrait::DeleteArtistOfName(const QString& name) const
{
    const auto artist = SelectArtistId(name);
    // Portraits go before the artist they refer to; in the other order, a database that enforces
    // foreign keys would refuse to delete the artist. A failed step stops the chain.
    return artist && DeletePortrait(*artist) && DeleteArtistById(*artist);
}

bool ZVDaoArtistPortrait::HasArtist(const QString& name) const
{
    return SelectArtistId(name).has_value();
}

std::optional<qint64> ZVDaoArtistPortrait::SelectArtistId(const QString& name) const
{
    return db_.value<qint64>("SELECT id FROM artist WHERE name = ?", name);
}

std::optional<QString> ZVDaoArtistPortrait::SelectPortraitUrlOfName(const QString& name) const
{
    const auto artist = SelectArtistId(name);
    return artist ? SelectPortraitUrl(*artist) : std::nullopt;
}

std::optional<QString> ZVDaoArtistPortrait::SelectPortraitFileOfName(const QString& name) const
{
    const auto artist = SelectArtistId(name);
    return artist ? SelectPortraitFile(*artist) : std::nullopt;
}

std::optional<QString> ZVDaoArtistPortrait::SelectArtistTime(const QString& name) const
{
    // The insert into artist gives only the name, so SQLite fills time from its default. Later
    // saves change artistPortrait alone and leave it as it was.
    return db_.value<QString>("SELECT time FROM artist WHERE name = ?", name);
}

} // namespace zvsync
