#pragma once

#include "comm/statistics/StatisticsAct.h"
#include "comm/statistics/StatisticsFilter.h"
#include "comm/statistics/StatisticsLine.h"
#include "comm/thread/ActiveObj.h"

#include <future>
#include <optional>

/// One event on its way to the worker.
struct StatisticsJob {
    StatisticsEvent event;
    /// Only for LogAndWait, whose caller goes on when the job is destroyed, whatever became of it.
    std::optional<std::promise<void>> waiter;
};

/// The statistics log. Decides on the caller's thread whether an event is wanted; its worker then makes a line of it
/// and posts that at once ("realtime") or leaves it with ClientFileLogger for the next upload.
///
/// Any thread may log. `text` is further fields, such as "|RID:12". `server` is the one an error concerns, and
/// `address` replaces the statistics service's; these and `description` may be empty. The result says whether the
/// event was queued.
class LogManager final : public ActiveObj<StatisticsJob> {
public:
    static LogManager& GetInstance();

    LogManager();
    ~LogManager() override;

    bool Log(const QString& server, StatisticsAct act, int subError, bool realtime, const QString& description,
             const QString& address, const QString& text);
    /// Posts the line when the network is reachable, and stores it when not.
    bool LogRealtimeWhenOnline(const QString& server, StatisticsAct act, int subError, const QString& description,
                               const QString& address, const QString& text);
    /// The usual case: no error, no server, no description.
    bool LogRealtimeWhenOnline(StatisticsAct act, const QString& text);
    bool LogFeature(StatisticsAct act, int subError, const QString& nameSuffix, bool realtime, const QString& text);
    /// As Log, but returns only when the line has been sent or stored.
    bool LogAndWait(const QString& server, StatisticsAct act, int subError, bool realtime, const QString& description,
                    const QString& address, const QString& text);

    [[nodiscard]] static QString GetActName(StatisticsAct act);

    /// Ends the worker; lines that still wait go to the store.
    void shutDown() { Stop(); }

private:
    void OnThreadStart() override;
    void OnJob(std::unique_ptr<StatisticsJob> job) override;
    void OnThreadStop() override;

    bool QueueLine(StatisticsEvent event, std::optional<std::promise<void>> waiter = {});
    void SendLine(const StatisticsJob& job);
    void StoreLine(const StatisticsEvent& event);
    [[nodiscard]] static QString uploadAddress();
    [[nodiscard]] QByteArray EncodeLine(const StatisticsEvent& event) const;

    StatisticsFilter filter_;
    QString serverAddresses_; ///< of the last error line's server; the worker's alone
};
