#include "comm/statistics/LogManager.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/coding/Base64.h"
#include "comm/config/CServerConfig.h"
#include "comm/network/CIpv4Address.h"
#include "comm/request/RequestIdentity.h"
#include "comm/statistics/ClientFileLogger.h"
#include "platform/ServiceSettings.h"
#include "platform/Shared.h"
#include "platform/http/Fetch.h"

#include <QUrl>

namespace {

constexpr qsizetype kMaxPaymentText = 5120;
constexpr qsizetype kMinServerLength = 3;
constexpr std::chrono::seconds kUploadDelay{120};

QString ResolveServer(const QString& address)
{
    QStringList texts;
    for (const CIpv4Address& resolved : CIpv4Address::resolve(QUrl(address).host()))
        texts << resolved.ToString();
    return texts.join(',');
}

} // namespace

LogManager& LogManager::GetInstance()
{
    return zv::shared<LogManager>();
}

LogManager::LogManager()
    : filter_([this](qint64 limit) {
          Log({}, StatisticsAct::ExLimit, SubError::kNone, true, {}, {}, "|LIMIT:" + QString::number(limit));
      })
{
    // What the worker uses is made first, so that it is shut down after the worker.
    CServerConfig::GetInstance();
    ClientFileLogger::instance();
}

LogManager::~LogManager()
{
    Stop();
}

bool LogManager::Log(const QString& server, StatisticsAct act, int subError, bool realtime, const QString& description,
                     const QString& address, const QString& text)
{
    return QueueLine({act, subError, realtime, {}, address, server, description, text});
}

bool LogManager::LogRealtimeWhenOnline(const QString& server, StatisticsAct act, int subError,
                                       const QString& description, const QString& address, const QString& text)
{
    return Log(server, act, subError, CAppInfo::IsNetworkReachable(), description, address, text);
}

bool LogManager::LogRealtimeWhenOnline(StatisticsAct act, const QString& text)
{
    return LogRealtimeWhenOnline({}, act, SubError::kNone, {}, {}, text);
}

bool LogManager::LogFeature(StatisticsAct act, int subError, const QString& nameSuffix, bool realtime,
                            const QString& text)
{
    return QueueLine({.act = act, .subError = subError, .realtime = realtime, .nameSuffix = nameSuffix, .text = text});
}

bool LogManager::LogAndWait(const QString& server, StatisticsAct act, int subError, bool realtime,
                            const QString& description, const QString& address, const QString& text)
{
    std::promise<void> waiter;
    const auto done = waiter.get_future();
    if (!IsRunning() ||
        !QueueLine({act, subError, realtime, {}, address, server, description, text}, std::move(waiter)))
        return false;
    done.wait();
    return true;
}

QString LogManager::GetActName(StatisticsAct act)
{
    return zv::statistics::actName(act);
}

bool LogManager::QueueLine(StatisticsEvent event, std::optional<std::promise<void>> waiter)
{
    const qsizetype maxText = event.act == StatisticsAct::ApplePay ? kMaxPaymentText : kMaxStatisticsLine;
    if (!filter_.ShouldLog(event.act, event.subError, event.realtime) || event.text.toUtf8().size() > maxText)
        return false;

    if (event.address.isEmpty())
        event.address = uploadAddress();
    if (event.server.size() < kMinServerLength)
        event.server = zv::serviceAddress("catalogue");
    event.recommendId = RequestIdentity::shared().recommendId();
    event.userId = RequestIdentity::shared().userId();
    return Post(std::make_unique<StatisticsJob>(std::move(event), std::move(waiter)));
}

void LogManager::OnThreadStart()
{
    if (!CServerConfig::GetBool("EnableOfflineLog", true))
        return;
    ClientFileLogger::instance().setServerUrl(uploadAddress());
    ClientFileLogger::instance().sendLogAfterDelay(kUploadDelay);
}

void LogManager::OnJob(std::unique_ptr<StatisticsJob> job)
{
    if (zv::statistics::IsErrorLine(job->event.act, job->event.subError))
        serverAddresses_ = ResolveServer(job->event.server);
    if (job->event.realtime)
        SendLine(*job);
    else
        StoreLine(job->event);
}

void LogManager::OnThreadStop()
{
    while (const auto job = TakeQueuedJob()) {
        job->event.realtime = false;
        StoreLine(job->event);
    }
}

void LogManager::SendLine(const StatisticsJob& job)
{
    zv::http::Request request{.url = job.event.address};
    // For this one act the address itself is the report.
    if (job.event.act != StatisticsAct::LiveEnterRoom) {
        request.method = zv::http::Method::Post;
        request.body = EncodeLine(job.event);
        if (request.body.isEmpty())
            return;
    }
    if (job.waiter)
        std::ignore = zv::http::fetchAndWait(std::move(request));
    else
        zv::http::Transport::shared().start(std::move(request), {});
}

void LogManager::StoreLine(const StatisticsEvent& event)
{
    if (CServerConfig::GetBool("EnableWriteOfflineLog", true))
        ClientFileLogger::instance().log(EncodeLine(event));
}

QString LogManager::uploadAddress()
{
    // "zlip" is the service's own spelling, and it expects the same plain body with it.
    return zv::serviceAddress("statistics") +
           "music.yl?iscompress=" + (CServerConfig::GetBool("CompressLog", false) ? "zlip" : "");
}

QByteArray LogManager::EncodeLine(const StatisticsEvent& event) const
{
    // The service splits an upload at the zero bytes.
    const auto line = FormatLine(event, serverAddresses_);
    return line ? Base64Encode(*line + '\0') : QByteArray();
}
