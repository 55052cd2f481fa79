#pragma once

// File helpers of the core library. They report failure by their result and log nothing.

#include <QDateTime>
#include <QString>

#include <optional>

class QFileDevice;

/// True when a folder is there afterwards; a file in the way stays.
bool CreateDirectoryIfMissing(const QString& path);
/// True when anything is there afterwards.
bool CreateFileIfMissing(const QString& path);
[[nodiscard]] bool PathExistsAs(const QString& path, bool directory);
bool MovePathIfExists(const QString& source, const QString& destination);
/// Removes a file, or a folder with all it holds.
bool RemovePath(const QString& path);

/// -1 for a file that is not open.
[[nodiscard]] qint64 GetOpenFileSize(const QFileDevice& file);
/// 0 for anything but a regular file.
[[nodiscard]] qint64 GetFileSizeAtPath(const QString& path);

[[nodiscard]] std::optional<QDateTime> GetFileModificationDate(const QString& path, bool directory = false);
[[nodiscard]] bool SetFileModificationDate(const QDateTime& date, const QString& path, bool directory = false);

// The parts of a path; nothing for a path without "/".
[[nodiscard]] std::optional<QString> GetDirectoryPart(const QString& path);
[[nodiscard]] std::optional<QString> GetFileName(const QString& path);
[[nodiscard]] std::optional<QString> GetFileTitle(const QString& path);
/// Also nothing for a name whose only dot is its first or last character.
[[nodiscard]] std::optional<QString> GetFileExtension(const QString& path);

/// Replaces each of \ / : * ? < > | " with a space.
[[nodiscard]] QString replaceSpacialCharOfFileName(const QString& name);

namespace zv {

/// A usable file name of `stem` followed by `ending` (" - 12.lrc"), cleaned as above. A stem that is too long for the
/// file system is cut and marked with its digest, so it gets the same name every time and shares it with no other.
[[nodiscard]] QString fittingFileName(const QString& stem, const QString& ending);

} // namespace zv
