#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

// Compact JSON as the playlist service wants it: booleans are written as 1 and 0, and nulls are left out.

[[nodiscard]] QString jsonStringWithString(const QString& text);
[[nodiscard]] QString jsonStringWithArray(const QJsonArray& array);
[[nodiscard]] QString jsonStringWithDictionary(const QJsonObject& dictionary);
/// Nothing for null.
[[nodiscard]] std::optional<QString> jsonStringWithObject(const QJsonValue& value);

/// Standard JSON.
[[nodiscard]] QString zvs_jsonStringWithPrettyPrint(const QJsonObject& dictionary, bool pretty);

/// "key=value&..." of a dictionary's texts and numbers, as buildURLWithParams writes them.
[[nodiscard]] QString url_query(const QJsonObject& dictionary);

namespace zv {

/// A text as it is, a number as its digits, a boolean as "1" or "0"; nothing for any other value.
[[nodiscard]] std::optional<QString> scalarText(const QJsonValue& value);

} // namespace zv
