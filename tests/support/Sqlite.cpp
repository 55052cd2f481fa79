#include "tests/support/Sqlite.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

namespace test {
namespace {

constexpr int kBusyTimeoutMs = 20'000;
constexpr rlim_t kFullDiskBytes = 16 * 1024;

/// Gives the limit that held before.
rlim_t limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

QString endCapture()
{
    // Failures are reported on the standard output too, so it must still be shown.
    const std::string output = testing::internal::GetCapturedStdout();
    std::fputs(output.c_str(), stdout);
    return QString::fromStdString(output).split('\n').filter("] sqlite error: ").join('\n');
}

} // namespace

SqliteFile::SqliteFile(const QString& path) : connection_(nullptr, sqlite3_close)
{
    sqlite3* handle = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle), SQLITE_OK);
    connection_.reset(handle);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

QString SqliteFile::operator()(const QString& statements) const
{
    const auto addRow = [](void* rows, int count, char** values, char**) {
        QStringList row;
        for (int i = 0; i < count; ++i)
            row.append(values[i] ? values[i] : "null");
        static_cast<QStringList*>(rows)->append(row.join('|'));
        return 0;
    };
    QStringList rows;
    EXPECT_EQ(sqlite3_exec(connection_.get(), qUtf8Printable(statements), addRow, &rows, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection_.get());
    return rows.join(' ');
}

SqlErrors::SqlErrors()
{
    testing::internal::CaptureStdout();
}

SqlErrors::~SqlErrors()
{
    EXPECT_EQ(endCapture(), "");
}

QString SqlErrors::take()
{
    const QString lines = endCapture();
    testing::internal::CaptureStdout();
    return lines;
}

FullDisk::FullDisk()
{
    std::signal(SIGXFSZ, SIG_IGN);
    previousLimit_ = limitFileSize(kFullDiskBytes);
}

FullDisk::~FullDisk()
{
    limitFileSize(previousLimit_);
    std::signal(SIGXFSZ, SIG_DFL);
}

} // namespace test
