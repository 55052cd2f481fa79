#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// The settings that CAppInfo writes to the user defaults, as text. For the main thread.
///
/// Every run starts from the defaults below: only the getters marked "stored" read what an earlier run wrote.
class AppStoredSettings {
public:
    struct Playlist {
        int type = 0;
        qint64 id = 0;
    };

    [[nodiscard]] int GetLastView() const { return lastView_.value; }
    void SetLastView(int view) { lastView_.save(view); }
    [[nodiscard]] int GetLastSubview() const { return lastSubview_.value; }
    void SetLastSubview(int view) { lastSubview_.save(view); }

    [[nodiscard]] Playlist GetPlaylist() const { return {playlistType_.value, playlistId_.value}; }
    void SetPlaylist(int type, qint64 id);
    [[nodiscard]] int GetPlayingIndex() const { return playingIndex_.value; }
    void SetPlayingIndex(int index) { playingIndex_.change(index); }
    /// -1 unless that list is the one playing.
    [[nodiscard]] int GetPlayingIndexFor(int type, qint64 id) const;
    [[nodiscard]] int GetPlaylistMode() const { return playlistMode_.value; }
    void SetPlaylistMode(int mode) { playlistMode_.change(mode); }

    [[nodiscard]] bool GetIsNormalLyricMode() const { return normalLyricMode_.value; }
    void SetIsNormalLyricMode(bool on) { normalLyricMode_.save(on); }
    [[nodiscard]] bool GetLineControl() const { return lineControl_.value; }
    void SetLineControl(bool on) { lineControl_.save(on); }
    void SetEarphonePause(bool on) { earphonePause_.save(on); }
    [[nodiscard]] bool GetUseMobileNet() const { return useMobileNet_.value; }
    void SetUseMobileNet(bool on) { useMobileNet_.save(on); }
    [[nodiscard]] bool GetLockShowMedia() const { return lockShowMedia_.value; }
    void SetLockShowMedia(bool on) { lockShowMedia_.save(on); }
    [[nodiscard]] bool GetDownloadingSaving() const { return downloadingSaving_.value; }
    void SetDownloadingSaving(bool on) { downloadingSaving_.save(on); }
    [[nodiscard]] bool GetSavePassWord() const { return savePassWord_.value; }
    void SetSavePassWord(bool on) { savePassWord_.save(on); }
    [[nodiscard]] bool GetAutoLogin() const { return autoLogin_.value; }
    void SetAutoLogin(bool on) { autoLogin_.save(on); }
    [[nodiscard]] bool GetIsInterceptCrash() const { return interceptCrash_.value; }
    void SetIsInterceptCrash(bool on) { interceptCrash_.save(on); }
    [[nodiscard]] bool GetIsUIDevelopModeOn() const { return uiDevelopMode_.value; }
    void SetIsUIDevelopModeOn(bool on) { uiDevelopMode_.save(on); }
    [[nodiscard]] bool GetLauchPlayVoice() const { return launchVoice_.value; }
    void SetLauchPlayVoice(bool on) { launchVoice_.save(on); }
    [[nodiscard]] bool GetRemindMerge() const { return remindMerge_.value; }
    void SetRemindMerge(bool on) { remindMerge_.save(on); }
    [[nodiscard]] bool GetAutoDownArtistPic() const { return autoDownArtistPic_.value; }
    void SetAutoDownArtistPic(bool on) { autoDownArtistPic_.save(on); }

    [[nodiscard]] QString GetUserName() const { return userName_.value; }
    void SetUserName(const QString& name) { userName_.change(name); }
    [[nodiscard]] QString GetPassWord() const { return password_; }
    /// Goes to the secret store, never to the user defaults.
    void SetPassWord(const QString& password);

    [[nodiscard]] int GetPlayedSum() const { return playedSum_.value; }
    void SetPlayedSum(int count) { playedSum_.save(count); }
    [[nodiscard]] int GetCurrentPlayedSum() const { return currentPlayedSum_.value; }
    void SetCurrentPlayedSum(int count) { currentPlayedSum_.save(count); }
    void AddPlayedCount();
    [[nodiscard]] int GetAppraised() const { return appraised_.value; }
    void SetAppraised(int state) { appraised_.save(state); }

    [[nodiscard]] QString GetServerIp() const { return serverIp_.value; }
    void SetServerIp(const QString& address) { serverIp_.save(address); }
    [[nodiscard]] QString GetLastUpdateRemindDateTime() const { return lastUpdateRemind_.value; }
    void SetLastUpdateRemindDateTime(const QString& time) { lastUpdateRemind_.save(time); }

    [[nodiscard]] int GetLastClientVersion() const { return lastClientVersion_.value; }
    /// 0 stands for this build's version.
    void SetLastClientVersion(int version);
    [[nodiscard]] QString GetLastClientVersionString() const { return lastClientVersionString_.value; }
    /// An empty text is refused, here and for the install source.
    bool SetLastClientVersionString(const QString& version);
    [[nodiscard]] QString GetLastInstallSource() const { return lastInstallSource_.value; }
    bool SetLastInstallSource(const QString& source);

    void SetSendAppListTime(const QString& time);
    [[nodiscard]] bool IsAppListSentRecently() const;

    [[nodiscard]] static QString GetDefaultSkinName() { return "default"; }
    /// This client shows no skin tip, so it has never shown enough of them.
    [[nodiscard]] static bool IsSkinTipShownEnough() { return false; }

    // Stored.
    [[nodiscard]] int GetPlayingProgress() const;
    void SetPlayingProgress(int progress);
    [[nodiscard]] QString GetPlaylistTag() const;
    void SetPlaylistTag(const QString& tag);
    [[nodiscard]] int GetOverInstall() const;
    void SetOverInstall(int state);
    [[nodiscard]] bool IsVipExpiredTipShown(const QString& user) const;
    void SetVipExpiredTipShown(const QString& user, bool shown);
    [[nodiscard]] bool IsFreeVipWillExpireTipShown(const QString& user) const;
    void SetFreeVipWillExpireTipShown(const QString& user, bool shown);

    // The countdown lives in memory only. Once it has run out it stays out, even if the clock is set back.
    void StartCountdown(int seconds);
    [[nodiscard]] int GetCountdownRemaining();
    void ClearCountdown() { countdownDeadline_ = 0; }

private:
    static void store(const QString& key, const QString& text);
    static void store(const QString& key, qint64 number);

    template <typename T>
    struct Setting {
        const char* key;
        T value{};

        void save(const T& newValue) { store(key, value = newValue); }
        void change(const T& newValue)
        {
            if (newValue != value)
                save(newValue);
        }
    };

    Setting<int> lastView_{"LastView", -1};
    Setting<int> lastSubview_{"LastSubview", -1};
    Setting<int> playlistType_{"PlaylistType"};
    Setting<qint64> playlistId_{"PlaylistId"};
    Setting<int> playingIndex_{"PlayingIndex"};
    Setting<int> playlistMode_{"PlaylistMode"};
    Setting<bool> normalLyricMode_{"IsNormalLyricMode", true};
    Setting<bool> lineControl_{"LineControl", true};
    Setting<bool> earphonePause_{"EarphonePause", true};
    Setting<bool> useMobileNet_{"UseMobileNet", true};
    Setting<bool> lockShowMedia_{"LockShowMedia", true};
    Setting<bool> downloadingSaving_{"DownloadingSaving", false};
    Setting<bool> savePassWord_{"SavePassWord", true};
    Setting<bool> autoLogin_{"AutoLogin", true};
    Setting<bool> interceptCrash_{"IsInterceptCrash", true};
    Setting<bool> uiDevelopMode_{"IsUIDevelopModeOn", false};
    Setting<bool> launchVoice_{"LauchPlayVoice", true};
    Setting<bool> remindMerge_{"RemindMerge", true};
    Setting<bool> autoDownArtistPic_{"AutoDownArtistPic", true};
    Setting<QString> userName_{"UserName"};
    Setting<int> playedSum_{"PlayedSum"};
    Setting<int> currentPlayedSum_{"CurrentPlayedSum"};
    Setting<int> appraised_{"Appraised"};
    Setting<QString> serverIp_{"ServerIp"};
    Setting<QString> lastUpdateRemind_{"LastUpdateRemindDateTime"};
    Setting<int> lastClientVersion_{"LastClientVersion"};
    Setting<QString> lastClientVersionString_{"LastClientVersionString"};
    Setting<QString> lastInstallSource_{"LastInstallSource"};

    QString password_;
    std::optional<QDateTime> appListSentAt_;
    qint64 countdownDeadline_ = 0;
};
