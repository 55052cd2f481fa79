#pragma once

#include "comm/appinfo/AppFolders.h"
#include "comm/appinfo/AppQuery.h"
#include "comm/appinfo/AppStoredSettings.h"
#include "comm/appinfo/InstallInfo.h"
#include "comm/appinfo/ServerUrls.h"
#include "platform/DeviceIdentity.h"

#include <QSizeF>

#include <atomic>
#include <functional>
#include <mutex>

/// Where the client keeps its files and who it is. Made first thing at start-up, on the main thread.
///
/// Folders, identifiers and addresses never change afterwards, so any thread may read them.
class CAppInfo : public AppStoredSettings {
public:
    /// The first call makes the folder tree, "config.plist" and the user UUID, and fills CRuntimeConfig.
    static CAppInfo& GetInstance();
    /// Null before that call.
    [[nodiscard]] static const CAppInfo* GetExisting();

    CAppInfo();
    /// The part of start-up that asks the server configuration, which in turn asks this object.
    void startUp() const { CheckFileProtection(); }

    /// The last step of start-up. `open` opens "cloud.db" and returns the schema version it found there.
    void OpenCoreDatabase(const std::function<int()>& open) const;

    [[nodiscard]] const AppFolders& folders() const { return folders_; }

    [[nodiscard]] QString GetProduct() const { return install_.product; }
    [[nodiscard]] QString GetPlatform() const { return install_.platform; }
    [[nodiscard]] QString GetVersionString() const { return install_.versionString; }
    [[nodiscard]] quint32 GetVersion() const { return install_.version; }
    [[nodiscard]] QString GetProdTag() const { return install_.prodTag; }
    [[nodiscard]] QString GetInstallSource() const { return install_.prodTag; }
    /// The page where the client can be rated; empty for a build that is in no store.
    [[nodiscard]] QString GetAppStoreLink() const;
    [[nodiscard]] static int GetConfigVariant() { return 0; }

    [[nodiscard]] QString GetDeviceModel() const { return device_.model; }
    [[nodiscard]] QString GetOsVersion() const { return device_.osVersion; }
    [[nodiscard]] QString GetSerialNumber() const { return device_.serialNumber; }
    [[nodiscard]] QString GetPlatformUuid() const { return device_.platformUuid; }
    [[nodiscard]] QString GetMacAddress() const { return device_.hardwareAddress; }
    [[nodiscard]] QString GetSharedDeviceId() const { return device_.sharedDeviceId; }
    [[nodiscard]] QString GetUserUuid() const { return userUuid_; }
    [[nodiscard]] static bool IsJailbroken() { return false; }
    [[nodiscard]] bool IsOsVersionAtLeast(const QString& version) const;
    [[nodiscard]] bool IsOsVersionEqual(const QString& version) const;

    /// "w:%f*h:%f" of the main screen as it was at start-up.
    [[nodiscard]] QString GetScreenSizeString() const;
    /// The main screen now, the smaller side as the width. For the main thread.
    [[nodiscard]] static QSizeF GetScreenSize();

    [[nodiscard]] QString GetMobiUrl() const { return urls_.mobiUrl; }
    [[nodiscard]] QString GetMobiUrl2() const { return urls_.mobiUrl2; }
    [[nodiscard]] QString GetGameServerUrl() const { return urls_.gameServerUrl; }
    [[nodiscard]] QString GetPicServerBase() const { return urls_.picServerBase; }
    /// Ends with "pic.web?".
    [[nodiscard]] QString GetPicServerUrl() const;
    [[nodiscard]] QString GetWebTestUrl() const { return urls_.webTestUrl; }
    [[nodiscard]] bool IsHostTestEnabled() const { return urls_.hostTestEnabled; }
    [[nodiscard]] bool IsPicHostTestEnabled() const { return urls_.picHostTestEnabled; }
    [[nodiscard]] bool IsWebTestEnabled() const { return urls_.webTestEnabled; }
    [[nodiscard]] bool IsProductIPad() const { return urls_.productIPad; }

    [[nodiscard]] static bool IsNetworkReachable();
    /// Ethernet counts as Wi-Fi.
    [[nodiscard]] static bool IsReachableViaWiFi();
    [[nodiscard]] static bool IsReachableViaWWAN();
    [[nodiscard]] bool IsMobileNetBlocked() const { return IsReachableViaWWAN() && !GetUseMobileNet(); }
    [[nodiscard]] static QString GetNetworkTypeText();

    // When to ask for a rating, as the server configuration sets it.
    void SetEvaluateForce(bool force) { evaluateForce_ = force; }
    void SetEvaluateBaseCount(int count) { evaluateBaseCount_ = count; }
    void SetEvaluateOverInstallBaseCount(int count) { evaluateOverInstallBaseCount_ = count; }
    [[nodiscard]] bool GetEvaluateForce() const { return evaluateForce_; }
    [[nodiscard]] int GetEvaluateBaseCount() const;
    [[nodiscard]] int GetEvaluateOverInstallBaseCount() const;

    /// Takes the client's address and area from the "IP=" and "DOMAIN=" lines of a reply whose status is 0.
    bool ParseIpInfo(int status, const QString& text);
    [[nodiscard]] QString GetClientIp() const;
    [[nodiscard]] QString GetClientDomain() const;

    /// Appends a time-stamped line to "zeva_log.txt".
    void WriteLogFile(const QString& text) const;

private:
    void CheckFileProtection() const;

    const zv::DeviceIdentity device_;
    const QSizeF screenSize_;
    const InstallInfo install_;
    const AppFolders folders_;
    ServerUrls urls_;
    QString userUuid_;

    std::atomic<bool> evaluateForce_ = false;
    std::atomic<int> evaluateBaseCount_ = 0;
    std::atomic<int> evaluateOverInstallBaseCount_ = 0;

    mutable std::mutex clientMutex_;
    QString clientIp_;
    QString clientDomain_;
};
