#include "comm/statistics/ClientFileLogger.h"

#include "comm/appinfo/CAppInfo.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Shared.h"
#include "platform/http/Fetch.h"

#include <QFile>

namespace {

constexpr std::chrono::seconds kTickInterval{30};
constexpr quint64 kTickWeight = 5;
constexpr std::chrono::seconds kUploadTimeout{10};
constexpr int kHttpOk = 200;

} // namespace

ClientFileLogger& ClientFileLogger::instance()
{
    return zv::shared<ClientFileLogger>();
}

QString ClientFileLogger::logFilePath()
{
    return CAppInfo::GetInstance().folders().cacheDir + "/debug.plist";
}

ClientFileLogger::ClientFileLogger() : path_(logFilePath())
{
    queue_.post([this] { logsInMemory_ = zv::plist::read(path_).value_or(QVariant()).toStringList(); });
    tick_.startRepeating(kTickInterval, [this] {
        queue_.post([this] {
            if (writeToDiskWeight_ > 0)
                addWeight(kTickWeight);
        });
    });
}

void ClientFileLogger::shutDown()
{
    tick_.stop();
    uploadTimer_.stop();
    queue_.post([this] {
        upload_.cancel();
        if (writeToDiskWeight_ > 0)
            writeToDisk();
    });
    queue_.drain();
}

void ClientFileLogger::setWriteToDiskThreshold(quint64 threshold, bool isDebugMode)
{
    debugMode_ = isDebugMode;
    queue_.post([this, threshold] { writeToDiskThreshold_ = threshold; });
}

void ClientFileLogger::setServerUrl(const QString& url)
{
    queue_.post([this, url] { serverUrl_ = url; });
}

void ClientFileLogger::log(const QByteArray& line)
{
    if (line.isEmpty())
        return;
    queue_.post([this, line] {
        logsInMemory_.prepend(QString::fromUtf8(line));
        addWeight(1);
    });
}

void ClientFileLogger::sendLogAfterDelay(std::chrono::seconds delay)
{
    uploadTimer_.startOnce(delay, [this] { queue_.post([this] { startSendLog(); }); });
}

QStringList ClientFileLogger::logsInMemory()
{
    return queue_.run([this] { return logsInMemory_; });
}

void ClientFileLogger::addWeight(quint64 weight)
{
    writeToDiskWeight_ += weight;
    if (writeToDiskWeight_ >= writeToDiskThreshold_)
        writeToDisk();
}

void ClientFileLogger::writeToDisk()
{
    if (logsInMemory_.isEmpty())
        QFile::remove(path_);
    else
        std::ignore = zv::plist::write(path_, QVariant(logsInMemory_).toList());
    writeToDiskWeight_ = 0;
}

void ClientFileLogger::startSendLog()
{
    if (serverUrl_.isEmpty() || logsInMemory_.isEmpty())
        return;
    upload_ = zv::http::fetchThen({.url = serverUrl_,
                                   .method = zv::http::Method::Post,
                                   .body = logsInMemory_.join(QString()).toUtf8(),
                                   .silenceTimeout = kUploadTimeout},
                                  [this, count = logsInMemory_.size()](const zv::http::Reply& reply) {
                                      const bool uploaded = reply.ok() && reply.head.status == kHttpOk;
                                      qCDebug(zv::trace) << (uploaded ? "success to upload log" : "fail to upload log");
                                      if (uploaded)
                                          queue_.post([this, count] { removeLog(count); });
                                  });
}

void ClientFileLogger::removeLog(qsizetype uploadedCount)
{
    // Lines that arrived during the upload are in front of the uploaded ones.
    logsInMemory_.resize(std::max<qsizetype>(logsInMemory_.size() - uploadedCount, 0));
    // At once, or the next launch would upload them again.
    writeToDisk();
}
