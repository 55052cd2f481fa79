#pragma once

#include <QString>

#include <optional>

// The steps of enciphering a ready address that the request helper and the session wrapper share.

namespace zv {

/// What follows the first "?"; empty when nothing does.
QString queryOf(const QString& url);

/// Appends "ntsb", the client's clock.
QString withClientClock(const QString& url, qint64 nanoseconds);

/// The wanted key when it has the right length, else a fresh one.
QByteArray usableReplyKey(const QByteArray& wanted);

/// Replaces the query by "f=", `from` (or "ip"), "&q=" and its cipher text; an address without one is unchanged.
/// A key of the wrong length gives way to the default call key. Nothing when that is unusable too.
std::optional<QString> withEncipheredQuery(const QString& url, const QByteArray& key, const QString& from,
                                           bool escapeCipherText);

} // namespace zv
