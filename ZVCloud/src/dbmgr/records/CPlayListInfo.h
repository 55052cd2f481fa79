#pragma once

#include <QString>

namespace zvsync {

/// The user id of nobody signed in.
inline const QString kNoUser = QStringLiteral("0");

/// A user id as the tables keep it: none counts as nobody signed in.
inline QString uidOrNoUser(const QString& uid)
{
    return uid.isEmpty() ? kNoUser : uid;
}

/// The kinds of list. The numbers are stored, and every layer shares them.
enum class PlaylistType : int {
    None = 0,
    Default = 1,
    Recent = 2, ///< Never synchronised.
    Favorite = 3,
    General = 4, ///< Made by the listener; the only kind that is added to and deleted from the server.
    Sync = 5,
    Radio = 6, ///< Holds stations, not songs.
    Temp = 7,
    Download = 8,
    LocalMusic = 9,
    IPod = 14,
    PCDefault = 15,
    Order = 16, ///< Occurs only in server replies.
    OfflineRadio = 17,
    StoredTemp = 30, ///< The one hidden scratch list of the database.
    Memory = 31,
};

/// What the next synchronisation has to tell the server about a list.
enum class SyncOp : int {
    None = 0,
    InStep = 1, ///< Only a check is sent.
    Merge = 2,
    Add = 3,
    Delete = 4, ///< The row stays, without its songs, until the server confirms.
    Rename = 5,
    Update = 6, ///< Its songs or stations changed.
};

/// The title of a kind of which each user has one list; empty for the other kinds.
QString fixedTitle(PlaylistType type);

/// One playlist, without its songs: a row of "playlistsInfo".
struct CPlayListInfo {
    qint64 id = 0; ///< 0 until stored.
    QString uid = kNoUser;
    QString title;
    PlaylistType type = PlaylistType::None;
    qint64 pid = 0;     ///< The server's id; 0 while the server does not know the list.
    qint64 version = 0; ///< The server's version.
    SyncOp op = SyncOp::None;
    QString desc;
    QString sicon; ///< Address of the small picture.
    int sort_type = 0;
    int serial = 0;
    int count = 0; ///< Songs or stations; counted when read, not stored.

    bool operator==(const CPlayListInfo&) const = default;
};

} // namespace zvsync
