#pragma once

#include <QString>

#include <type_traits>

namespace zv {

/// The value with whatever would add a key or break the address percent-escaped; all else stands as it is.
QString queryValue(const QString& value);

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
        return queryValue(value);
}
} // namespace detail

/// Fills %1, %2, ... in one pass with numbers and escaped texts: `formatQuery("&id=%1&digest=%2", id, digest)`.
template <class... Values>
QString formatQuery(const QString& format, const Values&... values)
{
    return format.arg(detail::queryPiece(values)...);
}

} // namespace zv
