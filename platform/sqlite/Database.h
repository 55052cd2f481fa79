#pragma once

#include "platform/sqlite/Table.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <memory>

struct sqlite3;

namespace zv::sqlite {

/// One connection to a database file. Values are always bound, and each statement is prepared once.
///
/// Nothing throws. A failure writes an error line that names the caller, and gives false or nothing; a query that
/// fails half-way gives nothing rather than the rows so far. Of the failures that a full disk causes, in any file,
/// only the first has a line. One thread may use it at a time.
class Database {
public:
    static constexpr std::chrono::milliseconds kBusyTimeout{5000};

    /// Opens the file, or creates it, readable by this user alone. Fails, and leaves the file as it is, when it is no
    /// database. While another process holds the file, statements wait for up to `busyTimeout`.
    bool open(const QString& path, std::chrono::milliseconds busyTimeout = kBusyTimeout);
    void close();
    [[nodiscard]] bool isOpen() const { return connection_ != nullptr; }

    /// Runs one or more statements that take no values.
    bool execute(Sql script);

    /// Runs one statement to its end, whether or not it matches a row.
    template <class... Values>
    bool run(Sql sql, const Values&... values)
    {
        return query(sql, bound(values...));
    }

    /// Every row, each made into a record by `map`: a Table, or any function of a Row.
    template <class Map, class... Values, class Record = std::invoke_result_t<const Map&, const Row&>>
    [[nodiscard]] std::optional<std::vector<Record>> rows(const Map& map, Sql sql, const Values&... values)
    {
        std::vector<Record> records;
        const auto append = [&](const Row& row) {
            records.push_back(map(row));
            return true;
        };
        return query(sql, bound(values...), append) ? std::optional(std::move(records)) : std::nullopt;
    }

    /// The first row; nothing when there is none.
    template <class Map, class... Values, class Record = std::invoke_result_t<const Map&, const Row&>>
    [[nodiscard]] std::optional<Record> row(const Map& map, Sql sql, const Values&... values)
    {
        std::optional<Record> record;
        query(sql, bound(values...), [&](const Row& first) {
            record.emplace(map(first));
            return false;
        });
        return record;
    }

    /// The first column of the first row.
    template <class T, class... Values>
    [[nodiscard]] std::optional<T> value(Sql sql, const Values&... values)
    {
        return row(firstColumn<T>, sql, values...);
    }

    /// Whether the query gives a row.
    template <class... Values>
    [[nodiscard]] bool exists(Sql sql, const Values&... values)
    {
        return value<qint64>(sql, values...).has_value();
    }

    /// Adds a row; the record receives its key.
    template <class Record>
    bool insert(const Table<Record>& table, Record& record)
    {
        return query(table.insert(), table.valuesOf(record)) &&
               query("SELECT last_insert_rowid()", {}, [&](const Row& key) {
                   table.readKey(record, key);
                   return false;
               });
    }

    /// Adds rows in order, up to the first that fails.
    template <class Record>
    bool insertAll(const Table<Record>& table, std::span<Record> records)
    {
        return std::ranges::all_of(records, [&](Record& record) { return insert(table, record); });
    }

    /// Rewrites the row with the record's key.
    template <class Record>
    bool update(const Table<Record>& table, const Record& record)
    {
        return query(table.update(), table.valuesOf(record));
    }

    /// Adds a row under the record's own key, in place of any that has it.
    template <class Record>
    bool replace(const Table<Record>& table, const Record& record)
    {
        return query(table.replace(), table.valuesOf(record));
    }

    /// Keeps all that `work` writes or none of it. True when `work` answered true and the commit succeeded. May nest.
    bool transaction(const std::function<bool()>& work, std::source_location origin = std::source_location::current());

    /// Names are compared without regard to case.
    [[nodiscard]] bool hasColumn(const char* table, const char* column);
    /// Adds a column unless the table has it.
    bool addColumn(const char* table, const char* column, const char* type,
                   std::source_location origin = std::source_location::current());

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    /// Answers whether it wants the next row too.
    using RowVisitor = std::function<bool(const Row&)>;

    template <class... Values>
    static std::array<Value, sizeof...(Values)> bound(const Values&... values)
    {
        return {Value(values)...};
    }

    bool query(Sql sql, std::span<const Value> values, const RowVisitor& visit = {});
    sqlite3_stmt* prepared(std::string_view text);
    /// Writes the error line and answers false.
    bool fail(std::source_location origin) const;

    QString path_;
    bool openLostToFullDisk_ = false;
    std::unique_ptr<sqlite3, Release> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> statements_;
};

} // namespace zv::sqlite
