#include "comm/config/CServerConfig.h"

#include "comm/CoreNotificationNames.h"
#include "comm/appinfo/CAppInfo.h"
#include "comm/config/CRuntimeConfig.h"
#include "comm/files/FileHelpers.h"
#include "comm/text/StringHelpers.h"
#include "comm/time/TimeText.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/ServiceSettings.h"
#include "platform/Shared.h"

#include <QFileInfo>
#include <QUrl>

namespace {

constexpr std::chrono::seconds kLifetime = std::chrono::days(1);
constexpr quint32 kDefaultSyncInterval = 300;
constexpr quint32 kMinSyncInterval = 15;

QString switchText(bool on)
{
    return on ? "true" : "false";
}

} // namespace

template <typename T>
T CServerConfig::get(T State::*field) const
{
    const std::lock_guard lock(mutex_);
    return state_.*field;
}

template <typename T>
void CServerConfig::set(T State::*field, T value)
{
    const std::lock_guard lock(mutex_);
    state_.*field = std::move(value);
}

CServerConfig& CServerConfig::GetInstance()
{
    // Each of the two asks for the other while it starts; one fixed order keeps two threads from meeting halfway.
    CAppInfo::GetInstance();
    return zv::shared<CServerConfig>();
}

bool CServerConfig::ReloadShared()
{
    return GetInstance().LoadFile();
}

void CServerConfig::PostConfigArrived()
{
    zv::notifications::post(kConfigArriveNotification);
}

CServerConfig::CServerConfig()
{
    SetDefaults();
}

void CServerConfig::SetDefaults()
{
    const auto defaults = CIniFile::ReadToDictionary(":/ServerConfigDefaults.ini").value_or(CIniFile::Sections());
    const QString statisticsHost = QUrl(zv::serviceAddress("statistics")).host();

    const std::lock_guard lock(mutex_);
    MergeInto(defaults["update"], update_);
    MergeInto(defaults["appconfig"], appConfig_);
    MergeInto({{"UDPServerIP", statisticsHost}, {"TCPServerIP", statisticsHost}, {"AppCollectCmdExecPercent", ""}},
              appConfig_);

    state_ = {.expiryDate = zv::Clock::now().addDuration(kLifetime)};
    SetVipTurnOn(true);
    SetVipPresentOn(false);
    SetCacheFileEncode(false);
    SetSyncInterval(kDefaultSyncInterval);
}

bool CServerConfig::LoadFile()
{
    const QString path = GetConfigFilePath();
    const auto modified = GetFileModificationDate(path);
    if (!modified)
        return false;
    const bool loaded = modified->addDuration(kLifetime) > zv::Clock::now() && Parse(path);
    set(&State::loaded, loaded);
    return loaded;
}

bool CServerConfig::Parse(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    const auto file = CIniFile::ReadToDictionary(path).value_or(CIniFile::Sections());

    const std::lock_guard lock(mutex_);
    MergeInto(file["update"], update_);
    MergeInto(file["appconfig"], appConfig_);
    if (!state_.expiryDate.isValid())
        state_.expiryDate = QFileInfo(path).lastModified().addDuration(kLifetime);
    applyAppConfig();
    return true;
}

void CServerConfig::applyAppConfig()
{
    CAppInfo& info = CAppInfo::GetInstance();
    // A rating is forced only by a configuration that arrived during this run, not by the one kept from the last.
    if (++parseCount_ > 1 && appConfig_.contains("evaluate_force"))
        info.SetEvaluateForce(flag("evaluate_force"));
    info.SetEvaluateBaseCount(number("evaluate_basecount"));
    info.SetEvaluateOverInstallBaseCount(number("evaluate_overinstall_basecount"));

    SetVipTurnOn(flag("vip_turn_on"));
    SetVipPresentOn(flag("vip_present_on"));
    if (appConfig_.contains("buy_tip_on"))
        SetBuyTipOn(flag("buy_tip_on"));
    SetCacheFileEncode(flag("cachefile_encode"));
    // An empty value names no interval, so the one in force stays.
    if (!GetText("cloud_syn_timer").isEmpty())
        SetSyncInterval(std::max(number("cloud_syn_timer"), 0));
}

bool CServerConfig::IsLoaded() const
{
    return get(&State::loaded);
}

QString CServerConfig::GetConfigFilePath()
{
    return CAppInfo::GetInstance().folders().configIniPath;
}

bool CServerConfig::ConfigFileExists()
{
    return QFileInfo::exists(GetConfigFilePath());
}

QString CServerConfig::GetConfigTimeText() const
{
    return TextFromDate(get(&State::expiryDate));
}

void CServerConfig::SetExpiryDate(const QDateTime& date)
{
    set(&State::expiryDate, date);
}

CServerConfig::Entries CServerConfig::GetSection(Section section) const
{
    const std::lock_guard lock(mutex_);
    return section == Section::Update ? update_ : appConfig_;
}

bool CServerConfig::GetBool(const QString& key, bool defaultValue)
{
    return GetInstance().flag(key, defaultValue);
}

QString CServerConfig::GetTextOr(const QString& key, const QString& defaultValue, Section section) const
{
    return GetSection(section).value(key, defaultValue);
}

qint64 CServerConfig::GetLongLong(const QString& key, qint64 defaultValue, Section section) const
{
    const QString text = GetTextOr(key, {}, section);
    return text.isNull() ? defaultValue : zv::leadingInteger(text);
}

bool CServerConfig::flag(const QString& key, bool defaultValue) const
{
    return GetText(key) == switchText(!defaultValue) ? !defaultValue : defaultValue;
}

int CServerConfig::number(const QString& key) const
{
    return zv::leadingInt(GetText(key));
}

int CServerConfig::GetUpdateRemindHours() const
{
    return get(&State::updateRemindHours);
}

void CServerConfig::SetUpdateRemindHours(int hours)
{
    set(&State::updateRemindHours, hours);
}

QString CServerConfig::GetEvaluateUrl() const
{
    const QString url = GetText("evaluate_url");
    return url.isEmpty() ? GetAppStoreUrl() : url;
}

bool CServerConfig::IsCacheFileEncode() const
{
    return get(&State::cacheFileEncode);
}

void CServerConfig::SetCacheFileEncode(bool on)
{
    set(&State::cacheFileEncode, on);
    CRuntimeConfig::GetInstance().SetValue("cachefile_encode", switchText(on));
}

quint32 CServerConfig::GetSyncInterval() const
{
    return get(&State::syncInterval);
}

void CServerConfig::SetSyncInterval(quint32 seconds)
{
    // The sync thread waits for the stored text, so that must be the clamped value too.
    seconds = std::max(seconds, kMinSyncInterval);
    set(&State::syncInterval, seconds);
    CRuntimeConfig::GetInstance().SetValue(CRuntimeConfig::kCloudSyncTimeKey, QString::number(seconds));
}

CServerConfig::Entries CServerConfig::GetP2PValues() const
{
    Entries values = GetAppConfig();
    values.removeIf([](Entries::iterator entry) { return !entry.key().startsWith("P2P_"); });
    return values;
}

bool CServerConfig::IsVipTurnOn() const
{
    return get(&State::vipTurnOn);
}

void CServerConfig::SetVipTurnOn(bool on)
{
    set(&State::vipTurnOn, on);
    CRuntimeConfig::GetInstance().SetValue("vip_turn_on", switchText(on));
}

bool CServerConfig::IsVipPresentOn() const
{
    return get(&State::vipPresentOn);
}

void CServerConfig::SetVipPresentOn(bool on)
{
    set(&State::vipPresentOn, on);
    CRuntimeConfig::GetInstance().SetValue("vip_present_on", switchText(on));
}

bool CServerConfig::IsBuyTipOn() const
{
    return get(&State::buyTipOn);
}

void CServerConfig::SetBuyTipOn(bool on)
{
    set(&State::buyTipOn, on);
}

void CServerConfig::SetMacAppStoreReview(bool on)
{
    const std::lock_guard lock(mutex_);
    appConfig_.insert("MacAppStoreReview", switchText(on));
}

bool CServerConfig::CanPlayDownloadedFeeMusicOffline() const
{
    return GetLongLong("MusicFeeDownloadingAndSavingCanOfflinePlay", 1) == 1;
}

QString CServerConfig::GetExtra(const QString& key) const
{
    return get(&State::extras).value(key);
}

void CServerConfig::SetExtra(const QString& key, const QString& value)
{
    const std::lock_guard lock(mutex_);
    state_.extras.insert(key, value);
}
