#pragma once

#include <QString>

#include <span>

struct TextReplacement {
    QStringView from;
    QStringView to;
};
using ReplacementTable = std::span<const TextReplacement>;

/// Applies the entries one after another, each to the result of those before it.
[[nodiscard]] QString ReplaceByTable(QString text, ReplacementTable table);

[[nodiscard]] ReplacementTable htmlEscapes();
[[nodiscard]] ReplacementTable htmlUnescapes();

/// Escapes "&", "<" and ">".
[[nodiscard]] QString htmlEscapedString(const QString& text);
/// Turns the few tags of the service's descriptions into line breaks or nothing, and undoes htmlEscapedString.
[[nodiscard]] QString htmlUnescapedString(const QString& text);
