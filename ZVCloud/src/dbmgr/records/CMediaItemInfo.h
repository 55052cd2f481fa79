#pragma once

#include <QString>

namespace zvsync {

/// Where a song of the core library comes from. The numbers are stored.
enum class SongKind : int {
    Synced = 0, ///< Taken from a synchronisation reply.
    LocalFile = 1,
    Library = 2, ///< An item of the listener's music library.
    Online = 3,
    WiFi = 7, ///< Copied from another computer.
};

/// The core library's song: a row of "playlistMusics".
struct CMediaItemInfo {
    static constexpr int kUnknownYear = 1900;

    qint64 id = 0;  ///< Row id; 0 until stored.
    qint64 rid = 0; ///< The service's song id; -1 means none.
    SongKind type = SongKind::Synced;
    QString source;
    QString title;
    QString album;
    QString artist;
    QString duration; ///< Decimal seconds.
    int serial = 0;
    QString genre;
    int year = kUnknownYear;
    QString comment;
    qint64 res_key = 0; ///< Row id of the song's copy in "music"; 0 when it has none.
    qint64 playlist_id = 0;
    bool has_mv = false;
    QString mv_quality;
    QString quality;       ///< The offered qualities in their database text.
    qint64 qualityMTM = 0; ///< When `quality` was refreshed: seconds since 1970 with bit 63 set; 0 for never.
    qint64 charge_status = 0;
    int pay_status = 0;
    int isdownload = 0;
    int isencrypt = 0;
    int ischeck = 0;
    int fpay = 0;
    QString rregionCode;

    // Carried for the application's song record; not stored.
    QString libPath;
    QString uniqueId;
    int pushType = 0;
    qint64 pushId = 0;
    int kmark = 0;
    QString fenzhongTag;

    /// Local songs exist on this computer only, so the synchronisation never sends them.
    [[nodiscard]] bool IsLocal() const
    {
        return type == SongKind::LocalFile || type == SongKind::Library || type == SongKind::WiFi;
    }

    bool operator==(const CMediaItemInfo&) const = default;
};

/// Whether two songs are the same entry of a list.
[[nodiscard]] bool IsSameSong(const CMediaItemInfo& a, const CMediaItemInfo& b);

} // namespace zvsync
