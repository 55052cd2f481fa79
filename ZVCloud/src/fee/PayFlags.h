#pragma once

#include "catalogue/song/MediaQuality.h"

/// What a listener may want to do with a song.
enum class MusicRight { Play = 12, Download = 13 };

/// A song's pay flags. Bits 0 to 3 make playing paid and bits 4 to 7 downloading, one bit for each quality level,
/// worst first. Bit 19 puts the song into the music package.
namespace zv::pay {

inline constexpr int kDownloadShift = 4;
inline constexpr qint64 kInPackage = qint64(1) << 19;

[[nodiscard]] constexpr bool isPaid(qint64 flags, MusicRight right, AudioQuality quality)
{
    return (flags >> (right == MusicRight::Download ? kDownloadShift : 0) & qint64(quality)) != 0;
}

} // namespace zv::pay
