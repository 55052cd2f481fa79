#pragma once

#include "catalogue/song/MediaItemInfo.h"

#include <functional>
#include <optional>

/// The names of the files in the download folder. Whatever the service calls a song, they lie in that folder.
namespace zv::downloads {

/// "Zeva音乐" in the listener's Music folder.
[[nodiscard]] QString folder();

/// The unfinished file. Its name holds the song's id and the quality, so that it is only ever continued with the bytes
/// that it began with.
[[nodiscard]] QString temporaryPath(const MediaItemInfo& song, AudioQuality quality);

/// The quality of the song's unfinished file, if it has one.
[[nodiscard]] std::optional<AudioQuality> begunQuality(const MediaItemInfo& song);

/// The format that an audio address names, such as "flac"; else that in which the quality is asked for.
[[nodiscard]] QString extensionFor(const QString& address, AudioQuality quality);

/// "artist-title.extension", numbered when there is such a file or `isTaken` says that another song has that path.
[[nodiscard]] QString freePath(const MediaItemInfo& song, const QString& extension,
                               const std::function<bool(const QString&)>& isTaken);

} // namespace zv::downloads
