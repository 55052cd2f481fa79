#pragma once

#include <QObject>
#include <QVariant>

enum class LyricStyle { Desktop = 0, InWindow = 1 };
enum class AppStoreTipsAnswer { Cancelled = 0, Rated = 1, Later = 2 };

/// The listener's settings. For the main thread.
///
/// A setter saves at once and signals when the value changed. It takes the value as given: ranges are enforced when
/// the settings are loaded at the next start.
class ZVLocalDefaultsConfig : public QObject {
    Q_OBJECT

public:
    static constexpr int kLyricColorCount = 5;
    static constexpr int kMinLyricFontSize = 18;
    static constexpr int kMaxLyricFontSize = 60;

    static ZVLocalDefaultsConfig& defaultLocalDefaultsConfig();

    ZVLocalDefaultsConfig();

    /// A user is signed in. Not saved.
    [[nodiscard]] bool logIn() const { return logIn_; }
    void setLogIn(bool on);
    /// A cloud synchronisation is running. Not saved.
    [[nodiscard]] bool cloudIn() const { return cloudIn_; }
    void setCloudIn(bool on);

    /// Whether a change of song shows a desktop notification.
    [[nodiscard]] bool isShowNotification() const { return isShowNotification_; }
    void setIsShowNotification(bool on);
    [[nodiscard]] qint64 cachesValuesInMBytes() const { return cachesValuesInMBytes_; }
    void setCachesValuesInMBytes(qint64 megabytes);

    [[nodiscard]] LyricStyle lyricStyle() const { return lyricStyle_; }
    void setLyricStyle(LyricStyle style);
    [[nodiscard]] int lyricColorMode() const { return lyricColorMode_; }
    void setLyricColorMode(int mode);
    /// 0xRRGGBB of the current colour mode, or of a given one.
    [[nodiscard]] quint32 desktopLyricColorHex() const { return desktopLyricColorHex(lyricColorMode_); }
    [[nodiscard]] static quint32 desktopLyricColorHex(int mode);
    [[nodiscard]] int lyricFontSize() const { return lyricFontSize_; }
    void setLyricFontSize(int size);

    /// A quality is one of the bits 1, 2, 4 and 8; it is stored as a number from 1 to 4.
    [[nodiscard]] int playbackAudioQuality() const { return playbackAudioQuality_; }
    void setPlaybackAudioQuality(int quality);
    [[nodiscard]] int downloadAudioQuality() const { return downloadAudioQuality_; }
    void setDownloadAudioQuality(int quality);
    [[nodiscard]] static int audioQualityToNumber(int quality);
    [[nodiscard]] static int numberToAudioQuality(int number);

    /// The queue's play mode, 0 to 4.
    [[nodiscard]] int playMode() const { return playMode_; }
    void setPlayMode(int mode);
    /// 0 to 1.
    [[nodiscard]] double playVolume() const { return playVolume_; }
    void setPlayVolume(double volume);

    /// Whether this run may ask for a rating. The first run of a version never does.
    [[nodiscard]] bool canShowAppStoreTips() const { return canShowAppStoreTips_; }
    void setCanShowAppStoreTips(bool can) { canShowAppStoreTips_ = can; }
    /// The question comes back after one or two answers of "later", and after no other.
    void setCanShowAppStoreTipsState(AppStoreTipsAnswer answer);

Q_SIGNALS:
    void logInChanged(bool on);
    void cloudInChanged(bool on);
    void isShowNotificationChanged(bool on);
    void cachesValuesInMBytesChanged(qint64 megabytes);
    void lyricStyleChanged(LyricStyle style);
    void lyricColorModeChanged(int mode);
    void lyricFontSizeChanged(int size);
    void playbackAudioQualityChanged(int quality);
    void downloadAudioQualityChanged(int quality);
    void playModeChanged(int mode);
    void playVolumeChanged(double volume);

private:
    void loadAppStoreTips();
    void loadSettings();
    static void setSiteInfoValue(const QVariant& value, const QString& key);

    template <typename T>
    void assign(T& property, T value, void (ZVLocalDefaultsConfig::*changed)(T));

    bool logIn_ = false;
    bool cloudIn_ = false;
    bool isShowNotification_ = true;
    bool canShowAppStoreTips_ = false;
    qint64 cachesValuesInMBytes_ = 512;
    LyricStyle lyricStyle_ = LyricStyle::Desktop;
    int lyricColorMode_ = 0;
    int lyricFontSize_ = 28;
    int playbackAudioQuality_ = 4;
    int downloadAudioQuality_ = 4;
    int playMode_ = 1;
    double playVolume_ = 0.5;
};
