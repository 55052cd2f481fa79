#include "platform/sqlite/Database.h"

#include "platform/Files.h"

#include <QFile>
#include <QScopeGuard>

#include <cstdio>
#include <sqlite3.h>

namespace zv::sqlite {
namespace {

// The write-ahead log spares each commit its wait for the disk, and a crash still leaves the file whole.
constexpr const char* kConnectionSettings =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON";

int bindValue(sqlite3_stmt* statement, int index, const Value& value)
{
    if (std::holds_alternative<std::monostate>(value.content()))
        return sqlite3_bind_null(statement, index);
    if (const auto* number = std::get_if<qint64>(&value.content()))
        return sqlite3_bind_int64(statement, index, *number);
    const QByteArray text = std::get<QString>(value.content()).toUtf8();
    return sqlite3_bind_text64(statement, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// Whether the last failure of the connection was for want of space.
bool isFullDisk(sqlite3* connection)
{
    if (!connection)
        return false;
    const int code = sqlite3_extended_errcode(connection);
    if (code == SQLITE_FULL)
        return true;
    const int error = sqlite3_system_errno(connection);
    // Only a plain write can be cut short without an error.
    return (code & 0xFF) == SQLITE_IOERR && isFullDiskError(error) && (error != 0 || code == SQLITE_IOERR_WRITE);
}

/// By default each connection sets aside room for twenty pages at its first statement, 86 kB, whatever the file's
/// size; ours read a handful of pages at a time, and each page is allocated when it is first read.
void allocatePagesWhenRead()
{
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

} // namespace

void Database::Release::operator()(sqlite3* connection) const
{
    sqlite3_close_v2(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

bool Database::open(const QString& path, std::chrono::milliseconds busyTimeout)
{
    close();
    allocatePagesWhenRead();
    path_ = path;
    sqlite3* handle = nullptr;
    // Without a name SQLite would open a temporary database and lose everything at the end.
    int result = path.isEmpty() ? SQLITE_CANTOPEN : sqlite3_open(QFile::encodeName(path).constData(), &handle);
    connection_.reset(handle);
    if (result == SQLITE_OK) {
        // Before the first write: the log files take their mode from this one.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        sqlite3_busy_timeout(handle, static_cast<int>(busyTimeout.count()));
        result = sqlite3_exec(handle, kConnectionSettings, nullptr, nullptr, nullptr);
    }
    openLostToFullDisk_ = result != SQLITE_OK && isFullDisk(handle);
    if (result == SQLITE_OK)
        return true;

    if (!openLostToFullDisk_) {
        std::fprintf(stderr, "[%d] open sqlite db error: %d\n", __LINE__, result);
        qWarning("Cannot open %s: %s", qUtf8Printable(path), sqlite3_errstr(result));
    } else if (isFirstWriteLostToFullDisk(path)) {
        qWarning("Cannot open %s: the disk is full", qUtf8Printable(path));
    }
    close();
    return false;
}

void Database::close()
{
    statements_.clear();
    connection_.reset();
}

bool Database::execute(Sql script)
{
    const std::string text(script.text);
    return (isOpen() && sqlite3_exec(connection_.get(), text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) ||
           fail(script.origin);
}

bool Database::transaction(const std::function<bool()>& work, std::source_location origin)
{
    const auto inTransaction = [this] { return isOpen() && sqlite3_get_autocommit(connection_.get()) == 0; };
    const bool nested = inTransaction();
    // IMMEDIATE waits for another writer here; a deferred transaction could only fail when it first writes.
    if (!run({nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE", origin}))
        return false;

    auto rollback = qScopeGuard([&] {
        // After some errors, a full disk among them, SQLite has rolled back by itself.
        if (inTransaction())
            execute({nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", origin});
    });
    if (!work() || !run({nested ? "RELEASE nested" : "COMMIT", origin}))
        return false;
    rollback.dismiss();
    noteWriteKept(path_);
    return true;
}

bool Database::hasColumn(const char* table, const char* column)
{
    return exists("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", table, column);
}

bool Database::addColumn(const char* table, const char* column, const char* type, std::source_location origin)
{
    return hasColumn(table, column) ||
           execute({std::string("alter table ") + table + " add column " + column + ' ' + type, origin});
}

bool Database::query(Sql sql, std::span<const Value> values, const RowVisitor& visit)
{
    sqlite3_stmt* statement = prepared(sql.text);
    if (!statement)
        return fail(sql.origin);
    Q_ASSERT(std::ssize(values) == sqlite3_bind_parameter_count(statement));

    // A statement that is not reset keeps its lock on the file.
    const auto reset = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    for (int index = 1; const Value& value : values) {
        if (bindValue(statement, index++, value) != SQLITE_OK)
            return fail(sql.origin);
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (visit && !visit(Row(statement)))
            return true;
    }
    return result == SQLITE_DONE || fail(sql.origin);
}

sqlite3_stmt* Database::prepared(std::string_view text)
{
    if (const auto known = statements_.find(text); known != statements_.end())
        return known->second.get();

    sqlite3_stmt* statement = nullptr;
    if (!isOpen() || sqlite3_prepare_v3(connection_.get(), text.data(), static_cast<int>(text.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    statements_[std::string(text)].reset(statement);
    return statement;
}

bool Database::fail(std::source_location origin) const
{
    sqlite3* connection = connection_.get();
    // A full disk fails every write, and one line says so for all of them.
    const bool isFull = connection ? isFullDisk(connection) : openLostToFullDisk_;
    if (isFull && !isFirstWriteLostToFullDisk(path_))
        return false;
    std::string text = connection ? sqlite3_errmsg(connection) : "the database is not open";
    if (isFull)
        text = "the disk is full, so " + path_.toStdString() + " keeps what it had until there is room again";
    std::printf("[%s] [%d] sqlite error: %s\n", origin.file_name(), static_cast<int>(origin.line()), text.c_str());
    std::fflush(stdout);
    return false;
}

} // namespace zv::sqlite
