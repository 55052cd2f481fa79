#include "platform/sqlite/Table.h"

namespace zv::sqlite {

TableStatements::TableStatements(const std::string& table, std::span<const std::string> columns,
                                 std::source_location origin)
    : origin_(origin)
{
    // Placeholders are numbered by column, so that one list of values serves every statement.
    const std::string& key = columns.front();
    std::string names, placeholders, assignments;
    qualifiedColumns_ = table + '.' + key;
    for (size_t i = 1; i < columns.size(); ++i) {
        const std::string separator = i > 1 ? ", " : "";
        const std::string placeholder = '?' + std::to_string(i + 1);
        names += separator + columns[i];
        placeholders += separator + placeholder;
        assignments.append(separator).append(columns[i]).append(" = ").append(placeholder);
        qualifiedColumns_ += ", " + table + '.' + columns[i];
    }
    select_ = "SELECT " + key + ", " + names + " FROM " + table;
    insert_ = "INSERT INTO " + table + " (" + names + ") VALUES (" + placeholders + ")";
    replace_ = "INSERT OR REPLACE INTO " + table + " (" + key + ", " + names + ") VALUES (?1, " + placeholders + ")";
    update_ = "UPDATE " + table + " SET " + assignments + " WHERE " + key + " = ?1";
}

} // namespace zv::sqlite
