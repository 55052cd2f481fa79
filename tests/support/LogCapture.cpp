#include "tests/support/LogCapture.h"

#include <QLoggingCategory>

#include <mutex>

namespace test {
namespace {

std::mutex mutex;
QStringList allLines;
QStringList warningLines;

void record(QtMsgType type, const QMessageLogContext&, const QString& line)
{
    const std::lock_guard lock(mutex);
    allLines << line;
    if (type != QtDebugMsg && type != QtInfoMsg)
        warningLines << line;
}

} // namespace

LogCapture::LogCapture() : previous_(qInstallMessageHandler(record))
{
    QLoggingCategory::setFilterRules("zeva.debug=true");
}

LogCapture::~LogCapture()
{
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous_);
    const std::lock_guard lock(mutex);
    allLines.clear();
    warningLines.clear();
}

QStringList LogCapture::lines() const
{
    const std::lock_guard lock(mutex);
    return allLines;
}

QStringList LogCapture::warnings() const
{
    const std::lock_guard lock(mutex);
    return warningLines;
}

} // namespace test
