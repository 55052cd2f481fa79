#pragma once

#include <QVariant>

#include <optional>

/// XML property lists as QVariant trees: QVariantMap, QVariantList, QString, qint64, double, bool, QDateTime and
/// QByteArray.
namespace zv::plist {

/// Nothing when the bytes are no well-formed property list.
std::optional<QVariant> parse(const QByteArray& xml);
QByteArray serialize(const QVariant& root);

/// Reads a file or a resource (":/name.plist"); nothing when it is missing or unreadable.
std::optional<QVariant> read(const QString& path);

/// Replaces the file atomically.
[[nodiscard]] bool write(const QString& path, const QVariant& root);

} // namespace zv::plist
