#pragma once

#include "platform/sqlite/Value.h"

#include <optional>

struct sqlite3_stmt;

namespace zv::sqlite {

/// The row that a query stands on. Valid only inside the function it is handed to.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    /// The column as an Integer, a QString or a std::optional<QString>. Only the last tells NULL from 0 or "".
    template <class T>
    [[nodiscard]] T get(int column) const
    {
        if constexpr (Integer<T>)
            return static_cast<T>(integer(column));
        else if constexpr (std::is_same_v<T, QString>)
            return text(column);
        else
            return isNull(column) ? T() : T(text(column));
    }

private:
    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] qint64 integer(int column) const;
    [[nodiscard]] QString text(int column) const;

    sqlite3_stmt* statement_;
};

/// The row mapping of a query that selects one thing.
template <class T>
T firstColumn(const Row& row)
{
    return row.get<T>(0);
}

} // namespace zv::sqlite
