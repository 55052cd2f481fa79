#pragma once

#include "comm/text/StringHelpers.h"

#include <QByteArray>

#include <string_view>
#include <type_traits>

namespace zv {

enum class KeyMatch { Exact, AnyCase };

/// One row of a record's attribute table: an XML attribute's name and what its value does to the record.
template <class Record>
struct Attribute {
    std::string_view key;
    void (*apply)(Record&, const QString& value);
    KeyMatch match = KeyMatch::Exact;
};

/// The usual row: the value goes into a field, as it stands for a text and as its leading decimal for a number.
template <auto Field>
inline constexpr auto into = [](auto& record, const QString& value) {
    using Type = std::remove_reference_t<decltype(record.*Field)>;
    if constexpr (std::is_same_v<Type, QString>)
        record.*Field = value;
    else
        record.*Field = static_cast<Type>(leadingInteger(value));
};

/// The row of an attribute that is known and deliberately not kept.
inline constexpr auto ignored = [](auto&, const QString&) {};

/// Applies the table's row for the key; false when it has none.
template <class Record, std::size_t Rows>
bool applyAttribute(const Attribute<Record> (&table)[Rows], Record& record, std::string_view key, const QString& value)
{
    for (const Attribute<Record>& row : table) {
        if (row.key.size() != key.size())
            continue;
        if (row.match == KeyMatch::Exact ? row.key == key : qstrnicmp(row.key.data(), key.data(), key.size()) == 0) {
            row.apply(record, value);
            return true;
        }
    }
    return false;
}

} // namespace zv
