#include "comm/appinfo/AppStoredSettings.h"

#include "comm/appinfo/InstallInfo.h"
#include "comm/text/StringHelpers.h"
#include "comm/time/TimeText.h"
#include "platform/Clock.h"
#include "platform/Secrets.h"
#include "platform/UserDefaults.h"

namespace {

constexpr char kPlayingProgress[] = "PlayingProgress";
constexpr char kPlaylistTag[] = "PlaylistTag";
constexpr char kOverInstall[] = "OverInstall";
constexpr char kVipExpiredSuffix[] = "_vip_expired_tips";
constexpr char kFreeVipExpiringSuffix[] = "_free_vip_will_expired_tips";
constexpr std::chrono::seconds kAppListInterval = std::chrono::days(1);

QString storedText(const QString& key)
{
    return zv::UserDefaults::standard().value(key).toString();
}

int storedNumber(const QString& key)
{
    return zv::leadingInt(storedText(key));
}

} // namespace

void AppStoredSettings::store(const QString& key, const QString& text)
{
    zv::UserDefaults::standard().setValue(key, text);
}

void AppStoredSettings::store(const QString& key, qint64 number)
{
    store(key, QString::number(number));
}

void AppStoredSettings::SetPlaylist(int type, qint64 id)
{
    playlistType_.change(type);
    playlistId_.change(id);
}

int AppStoredSettings::GetPlayingIndexFor(int type, qint64 id) const
{
    return type == playlistType_.value && id == playlistId_.value ? playingIndex_.value : -1;
}

void AppStoredSettings::SetPassWord(const QString& password)
{
    password_ = password;
    zv::Secrets::instance().write("PassWord", password);
}

void AppStoredSettings::AddPlayedCount()
{
    SetPlayedSum(GetPlayedSum() + 1);
    SetCurrentPlayedSum(GetCurrentPlayedSum() + 1);
}

void AppStoredSettings::SetLastClientVersion(int version)
{
    if (version != lastClientVersion_.value)
        lastClientVersion_.save(version != 0 ? version : static_cast<int>(InstallInfo::load().version));
}

bool AppStoredSettings::SetLastClientVersionString(const QString& version)
{
    if (!version.isEmpty())
        lastClientVersionString_.change(version);
    return !version.isEmpty();
}

bool AppStoredSettings::SetLastInstallSource(const QString& source)
{
    if (!source.isEmpty())
        lastInstallSource_.change(source);
    return !source.isEmpty();
}

void AppStoredSettings::SetSendAppListTime(const QString& time)
{
    appListSentAt_ = DateFromText(time);
    if (!time.isEmpty())
        store("SendAppListTime", time);
}

bool AppStoredSettings::IsAppListSentRecently() const
{
    return appListSentAt_ && appListSentAt_->secsTo(zv::Clock::now()) < kAppListInterval.count();
}

int AppStoredSettings::GetPlayingProgress() const
{
    return storedNumber(kPlayingProgress);
}

void AppStoredSettings::SetPlayingProgress(int progress)
{
    store(kPlayingProgress, progress);
}

QString AppStoredSettings::GetPlaylistTag() const
{
    return storedText(kPlaylistTag);
}

void AppStoredSettings::SetPlaylistTag(const QString& tag)
{
    store(kPlaylistTag, tag);
}

int AppStoredSettings::GetOverInstall() const
{
    return storedNumber(kOverInstall);
}

void AppStoredSettings::SetOverInstall(int state)
{
    store(kOverInstall, state);
}

bool AppStoredSettings::IsVipExpiredTipShown(const QString& user) const
{
    return storedNumber(user + kVipExpiredSuffix) != 0;
}

void AppStoredSettings::SetVipExpiredTipShown(const QString& user, bool shown)
{
    store(user + kVipExpiredSuffix, shown);
}

bool AppStoredSettings::IsFreeVipWillExpireTipShown(const QString& user) const
{
    return storedNumber(user + kFreeVipExpiringSuffix) != 0;
}

void AppStoredSettings::SetFreeVipWillExpireTipShown(const QString& user, bool shown)
{
    store(user + kFreeVipExpiringSuffix, shown);
}

void AppStoredSettings::StartCountdown(int seconds)
{
    countdownDeadline_ = zv::Clock::secondsSinceEpoch() + seconds;
}

int AppStoredSettings::GetCountdownRemaining()
{
    const qint64 remaining = countdownDeadline_ - zv::Clock::secondsSinceEpoch();
    if (remaining <= 0)
        countdownDeadline_ = 0;
    return countdownDeadline_ != 0 ? static_cast<int>(remaining) : 0;
}
