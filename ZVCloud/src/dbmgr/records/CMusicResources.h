#pragma once

#include "dbmgr/records/CMediaItemInfo.h"

namespace zvsync {

/// Who holds a song file: one of the two whole values, or any set of the bits.
namespace ResourceOwner {
inline constexpr int kLibrary = 16; ///< Whole value: a local file or an item of the music library.
inline constexpr int kWiFi = 32;    ///< Whole value: copied from another computer.

inline constexpr int kDownload = 1;
inline constexpr int kCache = 2;
inline constexpr int kPrefetch = 4;
inline constexpr int kKept = 8;
inline constexpr int kOffline = 64;
} // namespace ResourceOwner

/// A song file that the client holds or is fetching: a row of "musicResource".
struct CMusicResources : CMediaItemInfo {
    QString file;
    QString format;
    int bitrate = 0;
    QString sig;
    int sample_rate = 0;
    int total_size = 0;
    int channel_num = 0;
    QString track;
    bool is_completed = false;
    int owner = 0; ///< See ResourceOwner.
    int dir = 0;
    QString end;
    QString start;
    QString last_play;

    bool operator==(const CMusicResources&) const = default;
};

} // namespace zvsync
