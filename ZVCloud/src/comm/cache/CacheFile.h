#pragma once

#include <QString>

#include <chrono>
#include <optional>

// The files of the catalogue's cache folder, which both reply caches share.

namespace zv {

QString cacheFilePath(const QString& name);

/// Replaces the file in one step and dates it by the program's clock.
bool writeCacheFile(const QString& path, const QByteArray& content);

/// Negative for a file dated in the future; nothing when there is no such file.
std::optional<std::chrono::milliseconds> cacheFileAge(const QString& path);

} // namespace zv
