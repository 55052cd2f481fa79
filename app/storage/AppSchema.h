#pragma once

#include "platform/sqlite/Database.h"

namespace zv {

/// Creates and upgrades "zvmusic.db".
class AppSchema {
public:
    explicit AppSchema(sqlite::Database& db) : db_(db) {}

    /// Adds the missing tables and brings a file of version "1.0.0" or "2.0.0" to "3.0.0". After a failure the file is
    /// as it was.
    [[nodiscard]] bool creatTable() const;

private:
    bool upgrade() const;
    bool updateBDString1() const;
    bool updateBDString2() const;
    bool initDBVersion(bool upgraded) const;

    bool addColumn(const char* table, const char* column, const char* type) const;
    bool deriveTypes(const std::string& table) const;

    sqlite::Database& db_;
};

} // namespace zv
