#pragma once

#include <QString>

#include <optional>

/// True for an empty text and for one of nothing but white space and line breaks.
[[nodiscard]] bool zvs_isBlank(const QString& text);

/// The text without leading and trailing spaces; tabs and line breaks stay.
[[nodiscard]] QString lrtrim(const QString& text);

/// The parts of a "key=value" line, split at its first "="; nothing for a line without one.
[[nodiscard]] std::optional<QString> getKey(const QString& line);
[[nodiscard]] std::optional<QString> getStringValue(const QString& line);
[[nodiscard]] qint64 getIntegerValue(const QString& line);

/// Like QString::contains, except that the empty text occurs nowhere.
[[nodiscard]] bool myContainsString(const QString& text, const QString& part);

/// The tail of the text from the first `marker` on, the marker included.
[[nodiscard]] std::optional<QString> suffixStringAfter(const QString& text, const QString& marker);

[[nodiscard]] bool emo_containsEmoji(const QString& text);
[[nodiscard]] QString zv_stringByRemovingControlCharacters(const QString& text);

/// The longest prefix of whole composed characters that takes at most `maxBytes` in UTF-8.
[[nodiscard]] QString subStringtoMaxByteIndex(const QString& text, qsizetype maxBytes);

/// "mm:ss"; the minutes do not wrap at 60.
[[nodiscard]] QString getTimeStringFromSecond(quint32 seconds);

/// A new UUID as 36 upper-case characters in groups of 8-4-4-4-12.
[[nodiscard]] QString generateGuid();

namespace zv {

/// The decimal number a text starts with, after any white space; 0 when there is none. Saturates; ignores the locale.
[[nodiscard]] qint64 leadingInteger(QStringView text);
[[nodiscard]] int leadingInt(QStringView text);
[[nodiscard]] double leadingDouble(QStringView text);

/// True when the text starts with Y, T (either case) or a number other than zero.
[[nodiscard]] bool leadingBool(QStringView text);

} // namespace zv
