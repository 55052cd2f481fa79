#pragma once

#include "user/UserManager.h"
#include "user/UserNotifications.h"

#include <QObject>

/// The application's view of the user. It turns the user manager's events into the notifications of
/// UserNotifications.h, and into signals that tell the playlist model and its synchronisation what to do.
///
/// The questions may be asked from any thread; the actions and the signals belong to the main thread.
class CUserInfoManager : public QObject, private zvsync::IUserStatusEvent {
    Q_OBJECT

public:
    struct LastLogin {
        QString name;
        QString password;
    };

    static CUserInfoManager& Instance() { return zv::shared<CUserInfoManager>(); }

    CUserInfoManager();

    /// True from the start of an automatic login, and false while offline.
    [[nodiscard]] bool IsLogin() const { return GetStatus() == zvsync::LoginStatus::SignedIn; }
    /// Signed in or offline.
    [[nodiscard]] bool HasUser() const { return IsLogin() || GetUidString() != "0"; }
    /// These two are 0 when there is no user.
    [[nodiscard]] qint64 GetUserId() const;
    [[nodiscard]] qint64 GetSessionId() const;
    /// The nickname, or else the account name.
    [[nodiscard]] QString GetDisplayName() const;
    /// The last user of a service account, as stored.
    [[nodiscard]] std::optional<LastLogin> ReadLastLogin() const;

    /// Installs a user who has just signed in. False when the record has no session or no name.
    [[nodiscard]] bool SetUserInfo(const zvsync::CUserInfo& user);
    void Logout();
    /// Starts the automatic login if the last user asked for it and the keyring has kept their session.
    /// Reading the keyring can take a moment, unless zv::Secrets::whenLoaded has called back.
    bool TryAutoLogin();

    QString GetUidString() const { return core_.GetUid(); }
    QString GetSessionIdString() const { return core_.GetSid(); }
    QString GetName() const { return core_.GetName(); }
    QString GetPwd() const { return core_.GetPwd(); }
    QString GetNickName() const { return core_.GetNickName(); }
    QString GetPhoto() const { return core_.GetPhoto(); }
    QString GetPhoto300() const { return core_.GetPhoto300(); }
    zvsync::LoginStatus GetStatus() const { return core_.GetStatus(); }
    zvsync::LoginType GetLoginType() const { return core_.GetLoginType(); }
    int GetLevel() const { return core_.GetLevel(); }
    std::optional<zvsync::Vip> GetVip() const { return core_.GetVip(); }
    int GetVipLevel() const { return core_.GetUser().vip.vip_level; }
    int GetVipStatus() const { return core_.GetUser().vip.vip_status; }
    bool IsMerged() const { return core_.GetUser().is_merged; }
    QString GetSignature() const { return core_.GetSignature(); }
    qint8 GetGender() const { return core_.GetGender(); }
    QString GetAddress() const { return core_.GetAddress(); }
    QString GetBirthday() const { return core_.GetBirthday(); }
    qint8 GetConstellation() const { return core_.GetConstellation(); }

    void SetMp3Balance(int value) { core_.SetMp3Balance(value); }
    void SetApeBalance(int value) { core_.SetApeBalance(value); }
    void SetMkvBalance(int value) { core_.SetMkvBalance(value); }
    void SetMvBalance(int value) { core_.SetMvBalance(value); }
    void SetMp3Count(int value) { core_.SetMp3Count(value); }
    void SetApeCount(int value) { core_.SetApeCount(value); }
    void SetMkvCount(int value) { core_.SetMkvCount(value); }
    void SetMvCount(int value) { core_.SetMvCount(value); }
    void SetVipSyncTime(qint64 value) { core_.SetVipSyncTime(value); }
    void SetMerged() { core_.SetIsMerged(true); }
    void ChangeStatus(zvsync::UserEvent event) { core_.ChangeStatus(event); }

Q_SIGNALS:
    /// End a running synchronisation: the user is changing.
    void syncCancelRequested();
    /// Load this user's lists, without merging the signed-out ones, and reset the mirror.
    void userLoadRequested(const QString& uid);
    /// Go back to the signed-out lists and reset the mirror.
    void userResetRequested();
    /// Synchronise now, and periodically from now on.
    void syncStartRequested();
    /// Stop synchronising periodically.
    void syncStopRequested();

private:
    void OnAutoLoginFail(const QString& message) override;
    void OnAutoLoginFinish() override;
    void OnUserStatusChanged(zvsync::UserEvent event) override;

    void handleStatus(zvsync::UserEvent event, const QString& uid);
    void loadLists(const QString& uid);

    zvsync::UserManager& core_;
    /// Whose lists are loaded; empty for the signed-out ones.
    QString loadedUid_;
};
