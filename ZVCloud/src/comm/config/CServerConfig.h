#pragma once

#include "comm/config/CIniFile.h"

#include <QDateTime>

#include <mutex>

/// The server configuration: built-in defaults, overlaid with "config.ini" while that file is less than a day old.
/// Thread-safe.
class CServerConfig {
public:
    using Entries = CIniFile::Entries;
    enum class Section { Update = 0, AppConfig = 1 };

    /// The first call loads the file.
    static CServerConfig& GetInstance();
    static bool ReloadShared();
    static void PostConfigArrived();

    CServerConfig();
    void startUp() { LoadFile(); }

    /// Resets every key that has a default; other keys stay.
    void SetDefaults();
    /// Parses "config.ini" if it is fresh, and says whether it was.
    bool LoadFile();
    /// Merges a file's "update" and "appconfig" sections. False only when the file does not exist.
    bool Parse(const QString& path);
    static void MergeInto(const Entries& source, Entries& destination) { destination.insert(source); }

    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] static QString GetConfigFilePath();
    [[nodiscard]] static bool ConfigFileExists();
    /// When the configuration expires, as "yyyy-MM-dd HH:mm:ss".
    [[nodiscard]] QString GetConfigTimeText() const;
    void SetExpiryDate(const QDateTime& date);

    [[nodiscard]] Entries GetSection(Section section) const;
    [[nodiscard]] Entries GetAppConfig() const { return GetSection(Section::AppConfig); }
    [[nodiscard]] Entries GetUpdateSection() const { return GetSection(Section::Update); }

    /// Reads "appconfig" of the shared object; anything but "true" and "false" gives the default.
    [[nodiscard]] static bool GetBool(const QString& key, bool defaultValue);
    /// The null text for a key that "appconfig" does not hold.
    [[nodiscard]] QString GetText(const QString& key) const { return GetTextOr(key, {}); }
    [[nodiscard]] qint64 GetIntValue(const QString& key) const { return GetLongLong(key, 0); }
    [[nodiscard]] QString GetTextOr(const QString& key, const QString& defaultValue,
                                    Section section = Section::AppConfig) const;
    [[nodiscard]] qint64 GetLongLong(const QString& key, qint64 defaultValue,
                                     Section section = Section::AppConfig) const;

    // Updates and rating. The service sends these in "appconfig" too.
    [[nodiscard]] bool IsForceUpdate() const { return flag("force"); }
    [[nodiscard]] int GetVersion() const { return number("version"); }
    [[nodiscard]] QString GetVersionText() const { return GetText("verstr"); }
    [[nodiscard]] QString GetUpdateSource() const { return GetText("source"); }
    [[nodiscard]] int GetSourceNumber() const { return number("source"); }
    [[nodiscard]] QString GetUpdateDescription() const { return GetText("description"); }
    [[nodiscard]] int GetUpdateRemindHours() const;
    void SetUpdateRemindHours(int hours);
    [[nodiscard]] bool IsEvaluateEnabled() const { return flag("evaluate_enable"); }
    [[nodiscard]] QString GetEvaluateUrl() const;

    // Features.
    [[nodiscard]] bool IsShowPartner() const { return flag("show_partner"); }
    [[nodiscard]] QString GetPushUrl() const { return GetText("push_url"); }
    [[nodiscard]] bool IsPushEnabled() const { return flag("push_enable"); }
    [[nodiscard]] bool IsForceChannelStartup() const { return flag("force_channel_startup"); }
    [[nodiscard]] bool IsClearCache() const { return flag("clear_cache"); }
    [[nodiscard]] bool IsGetAppList() const { return flag("GET_APP_LIST"); }
    [[nodiscard]] bool IsCheckFilePermissions() const { return flag("CheckFilePermissions"); }
    [[nodiscard]] bool IsCheckAllFilePermissions() const { return flag("CheckAllFilePermissions"); }
    [[nodiscard]] bool IsCacheFileEncode() const;
    void SetCacheFileEncode(bool on);

    // Network and statistics.
    /// The seconds between two cloud synchronisations; at least 15.
    [[nodiscard]] quint32 GetSyncInterval() const;
    void SetSyncInterval(quint32 seconds);
    [[nodiscard]] int GetNetRequestCount() const { return number("NetRequestCount"); }
    [[nodiscard]] int GetMaxCrashFeedbackCount() const { return number("MaxCrashFeedbackCount"); }
    [[nodiscard]] int GetBaiduLogPercent() const { return number("BAIDU_LOG_PERCENT"); }
    [[nodiscard]] int GetHsyLogPercent() const { return number("HSY_LOG_PERCENT"); }
    [[nodiscard]] int GetDepLogPercent() const { return number("DepLogPercent"); }
    [[nodiscard]] bool IsUseSocket() const { return flag("UseSocket", true); }
    [[nodiscard]] QString GetUdpServerIp() const { return GetText("UDPServerIP"); }
    [[nodiscard]] QString GetTcpServerIp() const { return GetText("TCPServerIP"); }
    [[nodiscard]] int GetUdpPort() const { return number("UDPPort"); }
    [[nodiscard]] int GetTcpPort() const { return number("TCPPort"); }
    [[nodiscard]] bool IsP2PEnabled() const { return flag("EnableP2P", true); }
    [[nodiscard]] int GetP2PPercent() const { return number("P2PPercent"); }
    /// Every key that begins with "P2P_".
    [[nodiscard]] Entries GetP2PValues() const;

    // Membership and paid music.
    [[nodiscard]] bool IsVipTurnOn() const;
    void SetVipTurnOn(bool on);
    [[nodiscard]] bool IsVipPresentOn() const;
    void SetVipPresentOn(bool on);
    [[nodiscard]] bool IsBuyTipOn() const;
    void SetBuyTipOn(bool on);
    [[nodiscard]] bool IsAppStorePay() const { return flag("AppStorePay"); }
    [[nodiscard]] bool IsAliPay() const { return flag("AliPay", true); }
    [[nodiscard]] bool IsMobileCardPay() const { return flag("MobileCardPay", true); }
    [[nodiscard]] bool IsAppStoreMall() const { return flag("AppStoreMall"); }
    [[nodiscard]] bool IsMacAppStoreReview() const { return flag("MacAppStoreReview"); }
    void SetMacAppStoreReview(bool on);
    [[nodiscard]] bool IsMusicFeeOn() const { return !IsMacAppStoreReview() && GetIntValue("MusicFeeOn") == 1; }
    [[nodiscard]] bool CanPlayDownloadedFeeMusicOffline() const;
    [[nodiscard]] bool NeedCheckCachedMusicAuth() const { return GetIntValue("MusicFeeCacheMusicAuthCheck") == 1; }
    /// In seconds; -1 when the server names none.
    [[nodiscard]] qint64 GetMusicFeeFlagOverDueTime() const { return GetLongLong("MusicFeeFlagOverDueTm", -1); }

    // A free store that lasts until the next SetDefaults.
    [[nodiscard]] QString GetExtra(const QString& key) const;
    void SetExtra(const QString& key, const QString& value);

private:
    /// Everything that SetDefaults starts afresh.
    struct State {
        bool loaded = false;
        quint32 syncInterval = 0;
        QDateTime expiryDate;
        bool vipTurnOn = false;
        bool cacheFileEncode = false;
        bool vipPresentOn = false;
        bool buyTipOn = false;
        int updateRemindHours = 24;
        Entries extras;
    };

    [[nodiscard]] bool flag(const QString& key, bool defaultValue = false) const;
    [[nodiscard]] int number(const QString& key) const;
    void applyAppConfig();

    template <typename T>
    [[nodiscard]] T get(T State::*field) const;
    template <typename T>
    void set(T State::*field, T value);

    mutable std::recursive_mutex mutex_;
    Entries update_;
    Entries appConfig_;
    State state_;
    int parseCount_ = 0;
};
