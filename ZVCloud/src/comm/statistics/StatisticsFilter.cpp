#include "comm/statistics/StatisticsFilter.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/coding/Digest.h"
#include "comm/config/CServerConfig.h"
#include "platform/UserDefaults.h"

using namespace zv::statistics;

namespace {

constexpr qint64 kDefaultErrorLimit = 30;
constexpr quint32 kBuckets = 100;
constexpr int kInitialDepPercent = 3;
constexpr int kInitialHsyPercent = 20;

quint32 deviceBucket()
{
    return HashString(GetAppUserUuid().toUtf8()) % kBuckets;
}

/// Keeps the percentage last applied in the user defaults.
quint32 applied(int percent, const QString& key, int initial)
{
    if (auto& defaults = zv::UserDefaults::standard(); defaults.value(key, initial).toInt() != percent)
        defaults.setValue(key, percent);
    return static_cast<quint32>(percent);
}

bool isSwitchedOn(StatisticsAct act)
{
    if (IsDebugOnlyAct(act) && !CServerConfig::GetBool("EnableDebugLog", false))
        return false;
    if (!CServerConfig::GetInstance().GetAppConfig().contains(actName(act)))
        return IsDefaultOnAct(act);
    return !IsSampledAct(act) || StatisticsFilter::IsHsyLogDevice();
}

} // namespace

StatisticsFilter::StatisticsFilter(std::function<void(qint64)> onLimitReached)
    : onLimitReached_(std::move(onLimitReached))
{}

bool StatisticsFilter::ShouldLog(StatisticsAct act, int subError, bool realtime)
{
    if (act == StatisticsAct::None || (realtime && !CAppInfo::IsNetworkReachable()))
        return false;
    if (IsAlwaysAcceptedAct(act))
        return true;

    switch (GetLineKind(act, subError)) {
    case LineKind::Error: {
        // This client keeps no daily count of error lines, so only a limit of none at all ever takes effect.
        const qint64 limit = CServerConfig::GetInstance().GetLongLong("MaxErrorLog", kDefaultErrorLimit);
        if (limit > 0)
            return true;
        if (limitReported_.test_and_set())
            break;
        onLimitReached_(limit);
        return false;
    }
    case LineKind::Feature:
        return IsDepLogDevice();
    case LineKind::RecommendationClick:
        return CServerConfig::GetBool("EnableRCLog", true);
    case LineKind::Other:
        break;
    }
    return isSwitchedOn(act);
}

bool StatisticsFilter::IsDepLogDevice()
{
    return deviceBucket() >=
           kBuckets - applied(CServerConfig::GetInstance().GetDepLogPercent(), "DepLogPercent", kInitialDepPercent);
}

bool StatisticsFilter::IsHsyLogDevice()
{
    return deviceBucket() <
           applied(CServerConfig::GetInstance().GetHsyLogPercent(), "ShouldSendHsyLog", kInitialHsyPercent);
}
