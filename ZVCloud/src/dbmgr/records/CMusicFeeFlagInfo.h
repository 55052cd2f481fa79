#pragma once

#include <QString>

namespace zvsync {

/// What the paid-music service last said about a song for one user: a row of "MusicFeeFlagCacheInfo".
struct CMusicFeeFlagInfo {
    qint64 id = 0;
    qint64 rid = 0;
    QString user;         ///< Decimal user id; "0" when signed out.
    qint64 bought = 0;    ///< 1 when the user bought the song.
    qint64 fee = 0;       ///< The song's pay-flag bits.
    qint64 utm = 0;       ///< When this was learnt, in the paid-music clock's seconds.
    qint64 copyright = 0; ///< Not 0: refused for copyright reasons.
    int fpay = 0;

    bool operator==(const CMusicFeeFlagInfo&) const = default;
};

} // namespace zvsync
