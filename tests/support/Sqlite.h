#pragma once

#include <QStringList>

#include <memory>

struct sqlite3;

namespace test {

/// A test's own connection to a database file, made without the product's wrapper.
class SqliteFile {
public:
    explicit SqliteFile(const QString& path);

    /// Runs the statements, which must succeed, and gives their rows as "a|b c|d", with NULL as "null".
    QString operator()(const QString& statements) const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Watches the standard output for the error lines of statements. Any that is not taken fails the test.
class SqlErrors {
public:
    SqlErrors();
    ~SqlErrors();

    /// The error lines since the last call.
    QString take();
};

/// While it lives, no file of this process can grow beyond a few pages.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();

private:
    quint64 previousLimit_;
};

} // namespace test
