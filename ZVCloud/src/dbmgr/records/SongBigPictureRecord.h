#pragma once

#include <QString>

namespace zvsync {

/// A big artist picture that was downloaded for a song: a row of "SongBigPicture".
struct SongBigPictureRecord {
    qint64 id = 0;
    QString name; ///< The artist.
    QString time; ///< Local time of the download, "yyyy-MM-dd HH:mm:ss".
    qint64 type = 0;
    qint64 song_id = 0;
    QString url;
    QString file;

    bool operator==(const SongBigPictureRecord&) const = default;
};

} // namespace zvsync
