#pragma once

#include "comm/coding/UrlCoding.h"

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

} // namespace zv
