#pragma once

#include <QString>

#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace zv::sqlite {

/// What is stored as an integer: numbers, flags and enumerations.
template <class T>
concept Integer = std::is_integral_v<T> || std::is_enum_v<T>;

/// A value for one placeholder of a statement. Integers keep all 64 bits; a null QString is the empty text.
class Value {
public:
    using Content = std::variant<std::monostate, qint64, QString>;

    Value(Integer auto number) : content_(static_cast<qint64>(number)) {}
    Value(QString text) : content_(std::move(text)) {}
    /// Nothing is stored as NULL.
    Value(const std::optional<QString>& text) : content_(text ? Content(*text) : Content()) {}
    Value(const char* text) : content_(QString::fromUtf8(text)) {}
    /// Any number of ids in one placeholder, to be tested with `id IN (SELECT value FROM json_each(?))`.
    Value(const std::vector<qint64>& ids);

    [[nodiscard]] const Content& content() const { return content_; }

private:
    Content content_;
};

} // namespace zv::sqlite
