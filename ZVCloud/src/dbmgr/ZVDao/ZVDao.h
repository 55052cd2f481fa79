#pragma once

#include "platform/sqlite/Database.h"

namespace zvsync {

/// The result of a query for many records: nothing when it failed, which is not the same as an empty list.
template <class Record>
using Rows = std::optional<std::vector<Record>>;

/// The base of the table classes of "cloud.db". They hold the statements and nothing else: the services take the lock
/// and open the transactions. An inserted record receives its row id.
class ZVDao {
public:
    explicit ZVDao(zv::sqlite::Database& db) : db_(db) {}
    virtual ~ZVDao() = default;

    /// Creates the class's tables and indexes unless they exist.
    virtual bool CreateTable() const = 0;

protected:
    zv::sqlite::Database& db_;
};

} // namespace zvsync
