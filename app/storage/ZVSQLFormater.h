#pragma once

#include <string>

/// The statements that shape the tables of "zvmusic.db".
class ZVSQLFormater {
public:
    /// A name that is none of the six tables gets no columns.
    [[nodiscard]] static std::string createTableSQLStatement(const std::string& table);
    [[nodiscard]] static std::string addTableSQLStatement(const std::string& table, const std::string& column);
    [[nodiscard]] static std::string deleteTableSQLStatement(const std::string& table);
};
