#pragma once

#include "platform/SerialQueue.h"
#include "platform/Timer.h"
#include "platform/http/Transport.h"

#include <QStringList>

/// Keeps the statistics lines that were not posted at once, in "debug.plist", and uploads them in one request.
///
/// The file is written in batches: each new line weighs 1, every 30 s add 5 while something is unsaved, and the
/// threshold triggers the write. Any thread may call; the work is done on a queue of its own.
class ClientFileLogger {
public:
    static ClientFileLogger& instance();
    [[nodiscard]] static QString logFilePath();

    /// Starts with the lines that the last run left.
    ClientFileLogger();
    /// Abandons an upload and saves what is unsaved.
    void shutDown();

    void setWriteToDiskThreshold(quint64 threshold, bool isDebugMode);
    [[nodiscard]] bool bDebugMode() const { return debugMode_; }
    void setServerUrl(const QString& url);

    /// Takes a line that is already Base64; ignores an empty one.
    void log(const QByteArray& line);
    void sendLogAfterDelay(std::chrono::seconds delay);

    /// The waiting lines, newest first, once everything asked for so far has been done.
    [[nodiscard]] QStringList logsInMemory();

private:
    void addWeight(quint64 weight);
    void writeToDisk();
    void startSendLog();
    void removeLog(qsizetype uploadedCount);

    const QString path_;
    std::atomic<bool> debugMode_ = false;

    // The queue's alone.
    QString serverUrl_;
    QStringList logsInMemory_;
    quint64 writeToDiskWeight_ = 0;
    quint64 writeToDiskThreshold_ = 0;
    zv::http::Transfer upload_;

    zv::SerialQueue queue_{"client_file_logger"};
    zv::Timer tick_;
    zv::Timer uploadTimer_;
};
