#pragma once

#include <QMap>
#include <QUrl>

#include <optional>

/// Joins with "&" when the address has a query already, else with "?". An empty query changes nothing.
[[nodiscard]] QString URLStringByAppendingQueryString(const QString& address, const QString& query);
[[nodiscard]] std::optional<QUrl> URLByAppendingQueryString(const QString& address, const QString& query);

/// True for an address with a scheme and a host.
[[nodiscard]] bool zv_isValidUrl(const QString& address);

/// The decoded query items that have a value; the last of a name wins. Nothing when the address does not parse.
[[nodiscard]] std::optional<QMap<QString, QString>> zv_urlQueryParam(const QString& address);

/// Whether two play addresses name the same file: the part before "resource" is a ticket that changes every time.
[[nodiscard]] bool isAntiLinkEqual(const QString& address, const QString& other);
