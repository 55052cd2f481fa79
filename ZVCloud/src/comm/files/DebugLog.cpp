#include "comm/files/DebugLog.h"

#include "comm/text/StringHelpers.h"
#include "comm/time/TimeText.h"
#include "platform/Shared.h"

#include <QFile>

#include <cstdarg>

namespace {

constexpr qsizetype kMaxLine = 2047;
constexpr qsizetype kMaxFormattedMessage = 1023;

class LogFile {
public:
    QString path() const
    {
        const std::lock_guard lock(mutex_);
        return path_;
    }

    void setPath(const QString& path)
    {
        const std::lock_guard lock(mutex_);
        path_ = path;
    }

    void append(const QString& path, const QByteArray& bytes)
    {
        const std::lock_guard lock(mutex_);
        if (QFile file(path); file.open(QIODevice::Append))
            file.write(bytes);
    }

private:
    mutable std::mutex mutex_;
    QString path_;
};

struct DebugLogs {
    LogFile text;
    LogFile iconv;
};

DebugLogs& logs()
{
    return zv::shared<DebugLogs>();
}

} // namespace

void SetDebugLogPath(const QString& path)
{
    logs().text.setPath(path);
}

QString GetDebugLogPath()
{
    return logs().text.path();
}

void WriteDebugLog(const QString& message)
{
    // The first brackets hold a tag, which this client leaves empty.
    if (const QString path = GetDebugLogPath(); !path.isEmpty())
        logs().text.append(path, ("[][" + FormatLogTimeNow() + "]: " + message + '\n').toUtf8().left(kMaxLine));
}

void WriteDebugLogF(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const QString message = QString::vasprintf(format, arguments);
    va_end(arguments);
    WriteDebugLog(subStringtoMaxByteIndex(message, kMaxFormattedMessage));
}

void SetIconvLogPath(const QString& path)
{
    logs().iconv.setPath(path);
}

QString GetIconvLogPath()
{
    return logs().iconv.path();
}

void WriteIconvErrorLog(QByteArrayView bytes)
{
    const QString path = GetIconvLogPath();
    if (const qsizetype name = path.indexOf("debug.txt"); name >= 0)
        logs().iconv.append(path.first(name) + "iconv_error.txt", bytes.toByteArray() + "\r\n*******\r\n\r\n");
}
