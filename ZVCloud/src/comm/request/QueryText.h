#pragma once

#include "comm/coding/UrlCoding.h"

#include <array>
#include <charconv>
#include <span>
#include <string>
#include <type_traits>

namespace zv {

/// Marks a value of formatQuery that is already escaped.
struct Escaped {
    QString text;
};

namespace detail {
template <class T>
QString queryPiece(const T& value)
{
    if constexpr (std::is_same_v<T, Escaped>)
        return value.text;
    else if constexpr (std::is_integral_v<T>)
        return QString::number(value);
    else
        return guardQueryValue(value);
}
} // namespace detail

/// Fills %1, %2, ... in one pass with numbers and escaped texts: `formatQuery("&id=%1&digest=%2", id, digest)`.
template <class... Values>
QString formatQuery(const QString& format, const Values&... values)
{
    return format.arg(detail::queryPiece(values)...);
}

/// The numbers with a comma between each two: "1,22,333". A list of ten thousand songs asks about them while it opens,
/// so this makes one text, and no text for each number.
inline std::string joinNumbers(std::span<const qint64> numbers)
{
    constexpr std::size_t kDigits = 20; // of the lowest qint64, with its sign
    std::string text;
    text.reserve(numbers.size() * (kDigits + 1));
    for (const qint64 number : numbers) {
        std::array<char, kDigits> digits{};
        if (!text.empty())
            text += ',';
        text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
    }
    return text;
}

} // namespace zv
