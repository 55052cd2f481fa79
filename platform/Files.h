#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zv {

/// The client's folders, without a trailing slash. Asking for one does not make it.
QString settingsFolder(); ///< $XDG_CONFIG_HOME/zeva-music
QString dataFolder();     ///< $XDG_DATA_HOME/zeva-music
QString cachesFolder();   ///< "Caches" in the data folder; it holds the databases too, so no cleaner may own it
QString musicFolder();    ///< the listener's Music folder
QString runtimeFolder();  ///< $XDG_RUNTIME_DIR

/// Makes the folder and its parents, and lets only the user into it.
bool makePrivateFolder(const QString& path);

std::optional<QByteArray> readFile(const QString& path);

enum class OnFailure { Log, Quiet };

/// Replaces the file by write and rename, making its folder if need be: a crash leaves the old or the new content.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& content,
                                       OnFailure onFailure = OnFailure::Log);

/// A full disk makes every write to it fail, so it is worth one line in the log and not one for each write. This says
/// whether a write to `path` that failed for want of space is the first on its file system since the last fill ended:
/// since a write there was kept with room to spare.
[[nodiscard]] bool isFirstWriteLostToFullDisk(const QString& path);
void noteWriteKept(const QString& path);
/// Whether a write failed for want of space. `error` is the system's error number after the failure, which is 0 when
/// the write was cut short without one.
[[nodiscard]] bool isFullDiskError(int error);

/// Outside text as one file name that stays in its folder and within `maxBytes` of UTF-8 (a name may have 255).
/// Ordinary text is unchanged. Any other gets a digest of the whole appended, so distinct texts stay distinct.
QString safeFileName(const QString& text, qsizetype maxBytes = 200);

} // namespace zv
