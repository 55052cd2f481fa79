#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <ctime>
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

/// What tells a file from the one that later takes its path: writers put a new file in place by renaming it over the
/// old one, and one that wrote in place would leave another size or time.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;

    bool operator==(const FileIdentity& other) const;
};

/// A file's content with the identity of the file that it was read from.
struct IdentifiedFile {
    QByteArray content;
    FileIdentity identity;
};

/// The content of the file at `path`, or nothing when it cannot be read whole.
std::optional<IdentifiedFile> readIdentifiedFile(const QString& path);

/// The identity of the file at `path`, or nothing when there is none.
[[nodiscard]] std::optional<FileIdentity> identityOfFile(const QString& path);

/// Whether the file at `path` is the one identified.
[[nodiscard]] bool isSameFile(const QString& path, const FileIdentity& identity);

/// Removes the file at `path` only if it is still the one identified, and not one that has taken its path since.
void removeFileIfSame(const QString& path, const FileIdentity& identity);

/// Moves it to `newPath`, replacing any file there, on the same terms.
void renameFileIfSame(const QString& path, const QString& newPath, const FileIdentity& identity);

/// Gives it `newPath` as a second name, replacing any file there, on the same terms. Some file systems have no such
/// names, and there it is left as it is.
void linkFileIfSame(const QString& path, const QString& newPath, const FileIdentity& identity);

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
