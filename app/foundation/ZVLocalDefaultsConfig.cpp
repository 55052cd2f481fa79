/*
 * Holds the listener's settings in memory and mirrors them in the user defaults. The constructor
 * loads them, bringing stored values into range and moving old top-level keys into one map on the
 * first start without that map. After that, getters read the fields, while the setters of saved
 * settings write the store first and then go through assign, which signals a real change. The
 * state of the rating question lives in a second map that is tied to the installed version.
 */
#include "app/foundation/ZVLocalDefaultsConfig.h"

#include "comm/appinfo/InstallInfo.h"
#include "platform/Shared.h"
#include "platform/UserDefaults.h"

#include <array>

namespace {

// One map under this key holds all the saved settings, by the keys that follow. Renaming an inner
// key makes its setting fall back to the default, because the old top-level keys are read only
// while the whole map is absent.
constexpr char kSettings[] = "SetInfoTips";
constexpr char kCachesValue[] = "keyCachesValue";
constexpr char kShowNotification[] = "keyShowNotification";
constexpr char kLyricStyle[] = "keyLyricStyle";
constexpr char kLyricColor[] = "keyLyricColor";
constexpr char kLyricFontSize[] = "keyLyricFontSize";
constexpr char kPlaybackQuality[] = "keyPlaybackAudioQuality";
constexpr char kDownloadQuality[] = "keyDownloadAudioQuality";
constexpr char kPlayMode[] = "keyPlayMode";
constexpr char kPlayVolume[] = "keyPlayVolume";

/// Earlier versions kept each setting under a top-level key of its own.
constexpr std::pair<const char*, const char*> kOldKeys[] = {
    {kCachesValue, "CachesValue"},
    {kShowNotification, "ShowNotification"},
    {kLyricStyle, kLyricStyle},
    {kLyricColor, kLyricColor},
    {kLyricFontSize, kLyricFontSize},
    {kPlaybackQuality, "PlaybackAudioQuality"},
    {kDownloadQuality, "DownloadAudioQuality"},
    {kPlayMode, "PlayMode"},
    {kPlayVolume, "PlayVolumn"},
};

constexpr char kAppStoreTips[] = "AppStoreTips";
constexpr char kBundleVersion[] = "BundleVersion";
constexpr char kLaterTimes[] = "LaterTimes";
constexpr char kCanShowTips[] = "CanShowTips";
// Counts answers of "later" within one version; a new version starts again from zero.
constexpr int kMaxLaterTimes = 3;

constexpr int kNotificationsOff = 1;
constexpr int kNotificationsOn = 2;
constexpr int kLastPlayMode = 4;
// A position in kQualities counted from 1, so 3 means quality 4, which is also the initial value
// of both quality fields.
constexpr int kDefaultQualityNumber = 3;
// The saved number is the position here plus one. Reordering the entries would change the meaning
// of settings already stored.
constexpr std::array kQualities{1, 2, 4, 8};
// Indexed by the lyric colour mode, which is saved as it is, so the order has to stay.
constexpr std::array<quint32, ZVLocalDefaultsConfig::kLyricColorCount> kLyricColors{0xFFC51B, 0x37C261, 0x666666,
                                                                                    0xF152B9, 0x3792ED};

zv::UserDefaults& defaults()
{
    return zv::UserDefaults::standard();
}

// Returns the stored number if it lies between low and high, both included, and otherwise the
// fallback. A missing value or a text that is no number also gives the fallback. For an integer
// type the fraction is cut off: 28.7 becomes 28.
template <typename T>
T within(const QVariant& stored, T low, T high, T fallback)
{
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    return isNumber && number >= static_cast<double>(low) && number <= static_cast<double>(high)
               ? static_cast<T>(number)
               : fallback;
}

} // namespace

ZVLocalDefaultsConfig& ZVLocalDefaultsConfig::defaultLocalDefaultsConfig()
{
    return zv::shared<ZVLocalDefaultsConfig>();
}

// The loaders assign the fields directly, so loading emits no change signals.
ZVLocalDefaultsConfig::ZVLocalDefaultsConfig()
{
    loadAppStoreTips();
    loadSettings();
}

void ZVLocalDefaultsConfig::loadAppStoreTips()
{
    const QString version = InstallInfo::load().versionString;
    QVariantMap tips = defaults().value(kAppStoreTips).toMap();
    // On a later run of the same version the saved permission applies. On the first run the code
    // below saves a permission for the next run, while the field keeps its initial false.
    if (tips.value(kBundleVersion) == version) {
        canShowAppStoreTips_ = tips.value(kCanShowTips).toBool();
        return;
    }
    tips.insert({{kBundleVersion, version}, {kLaterTimes, 0}, {kCanShowTips, true}});
    defaults().setValue(kAppStoreTips, tips);
}

void ZVLocalDefaultsConfig::loadSettings()
{
    // Has to be checked before anything is written under this key, since writing the map is what
    // ends the migration for good.
    const bool migrating = !defaults().contains(kSettings);
    QVariantMap stored = defaults().value(kSettings).toMap();
    if (migrating) {
        // An old key that was never set puts an invalid value into the map, and the checks below
        // turn that into the default.
        for (const auto& [key, oldKey] : kOldKeys)
            stored[key] = defaults().value(oldKey);
    }

    cachesValuesInMBytes_ =
        within<qint64>(stored[kCachesValue], 0, std::numeric_limits<int>::max(), cachesValuesInMBytes_);
    // Only the number for "off" turns notifications off. A missing value reads as 0 and leaves
    // them on.
    isShowNotification_ = stored[kShowNotification].toInt() != kNotificationsOff;
    lyricStyle_ =
        stored[kLyricStyle].toInt() == qToUnderlying(LyricStyle::InWindow) ? LyricStyle::InWindow : LyricStyle::Desktop;
    lyricColorMode_ = within(stored[kLyricColor], 0, kLyricColorCount - 1, lyricColorMode_);
    lyricFontSize_ = within(stored[kLyricFontSize], kMinLyricFontSize, kMaxLyricFontSize, lyricFontSize_);
    // Odd sizes go up to the next even one, 27 to 28. The upper limit is even, so the result
    // cannot pass it.
    lyricFontSize_ += lyricFontSize_ % 2;
    // A missing value reads as 0, which is no valid number and therefore gives the default
    // quality.
    playbackAudioQuality_ = numberToAudioQuality(stored[kPlaybackQuality].toInt());
    downloadAudioQuality_ = numberToAudioQuality(stored[kDownloadQuality].toInt());
    playMode_ = within(stored[kPlayMode], 0, kLastPlayMode, playMode_);
    playVolume_ = within(stored[kPlayVolume], 0.0, 1.0, playVolume_);

    // Writes the values after they were checked, not the raw old ones. In a normal start,
    // corrected values stay in memory and the store keeps what it had.
    if (migrating) {
        defaults().setValue(kSettings,
                            QVariantMap{{kCachesValue, cachesValuesInMBytes_},
                                        {kShowNotification, isShowNotification_ ? kNotificationsOn : kNotificationsOff},
                                        {kLyricStyle, qToUnderlying(lyricStyle_)},
                                        {kLyricColor, lyricColorMode_},
                                        {kLyricFontSize, lyricFontSize_},
                                        {kPlaybackQuality, audioQualityToNumber(playbackAudioQuality_)},
                                        {kDownloadQuality, audioQualityToNumber(downloadAudioQuality_)},
                                        {kPlayMode, playMode_},
                                        {kPlayVolume, playVolume_}});
    }
}

void ZVLocalDefaultsConfig::setSiteInfoValue(const QVariant& value, const QString& key)
{
    // The store holds the map as one value, so it is read, changed and written back whole to keep
    // the other settings.
    QVariantMap settings = defaults().value(kSettings).toMap();
    settings.insert(key, value);
    defaults().setValue(kSettings, settings);
}

template <typename T>
void ZVLocalDefaultsConfig::assign(T& property, T value, void (ZVLocalDefaultsConfig::*changed)(T))
{
    // The field takes the new value before the signal goes out, so a slot that calls the getter
    // sees the new value. Setting an equal value emits nothing, which also ends loops between two
    // controls that update each other.
    if (std::exchange(property, value) != value)
        Q_EMIT(this->*changed)(value);
}

void ZVLocalDefaultsConfig::setLogIn(bool on)
{
    assign(logIn_, on, &ZVLocalDefaultsConfig::logInChanged);
}

void ZVLocalDefaultsConfig::setCloudIn(bool on)
{
    assign(cloudIn_, on, &ZVLocalDefaultsConfig::cloudInChanged);
}

void ZVLocalDefaultsConfig::setIsShowNotification(bool on)
{
    // Saving comes before the signal, so slots find the store up to date. It happens even when the
    // value is unchanged.
    setSiteInfoValue(on ? kNotificationsOn : kNotificationsOff, kShowNotification);
    assign(isShowNotification_, on, &ZVLocalDefaultsConfig::isShowNotificationChanged);
}

void ZVLocalDefaultsConfig::setCachesValuesInMBytes(qint64 megabytes)
{
    setSiteInfoValue(megabytes, kCachesValue);
    assign(cachesValuesInMBytes_, megabytes, &ZVLocalDefaultsConfig::cachesValuesInMBytesChanged);
}

void ZVLocalDefaultsConfig::setLyricStyle(LyricStyle style)
{
    setSiteInfoValue(qToUnderlying(style), kLyricStyle);
    assign(lyricStyle_, style, &ZVLocalDefaultsConfig::lyricStyleChanged);
}

void ZVLocalDefaultsConfig::setLyricColorMode(int mode)
{
    setSiteInfoValue(mode, kLyricColor);
    assign(lyricColorMode_, mode, &ZVLocalDefaultsConfig::lyricColorModeChanged);
}

void ZVLocalDefaultsConfig::setLyricFontSize(int size)
{
    setSiteInfoValue(size, kLyricFontSize);
    assign(lyricFontSize_, size, &ZVLocalDefaultsConfig::lyricFontSizeChanged);
}

void ZVLocalDefaultsConfig::setPlaybackAudioQuality(int quality)
{
    // The store gets the number from 1 to 4, while the field and the signal carry the quality
    // itself: for 8, the number 4 is saved.
    setSiteInfoValue(audioQualityToNumber(quality), kPlaybackQuality);
    assign(playbackAudioQuality_, quality, &ZVLocalDefaultsConfig::playbackAudioQualityChanged);
}

void ZVLocalDefaultsConfig::setDownloadAudioQuality(int quality)
{
    setSiteInfoValue(audioQualityToNumber(quality), kDownloadQuality);
    assign(downloadAudioQuality_, quality, &ZVLocalDefaultsConfig::downloadAudioQualityChanged);
}

void ZVLocalDefaultsConfig::setPlayMode(int mode)
{
    setSiteInfoValue(mode, kPlayMode);
    assign(playMode_, mode, &ZVLocalDefaultsConfig::playModeChanged);
}

void ZVLocalDefaultsConfig::setPlayVolume(double volume)
{
    setSiteInfoValue(volume, kPlayVolume);
    assign(playVolume_, volume, &ZVLocalDefaultsConfig::playVolumeChanged);
}

quint32 ZVLocalDefaultsConfig::desktopLyricColorHex(int mode)
{
    // The setter accepts any mode, so one outside the table gets the first colour instead of
    // reading past the end.
    return kLyricColors[mode >= 0 && mode < kLyricColorCount ? mode : 0];
}

int ZVLocalDefaultsConfig::audioQualityToNumber(int quality)
{
    // Quality 8 is at index 3 and gives 4. A value that is not in the table, such as 3, gives the
    // default number.
    const auto known = std::ranges::find(kQualities, quality);
    return known != kQualities.end() ? static_cast<int>(known - kQualities.begin()) + 1 : kDefaultQualityNumber;
}

int ZVLocalDefaultsConfig::numberToAudioQuality(int number)
{
    // The inverse for the numbers 1 to 4: 4 gives 8. Any other number, 0 included, gives quality
    // 4.
    return kQualities[(number >= 1 && number <= std::ssize(kQualities) ? number : kDefaultQualityNumber) - 1];
}

void ZVLocalDefaultsConfig::setCanShowAppStoreTipsState(AppStoreTipsAnswer answer)
{
    // Whatever the answer, the question is settled for this run; the saved flag below decides
    // about later runs.
    canShowAppStoreTips_ = false;
    QVariantMap tips = defaults().value(kAppStoreTips).toMap();
    if (answer == AppStoreTipsAnswer::Later)
        tips[kLaterTimes] = tips[kLaterTimes].toInt() + 1;
    // The count already includes this answer, so the third "later" makes it 3 and ends the
    // question for this version.
    if (answer != AppStoreTipsAnswer::Later || tips[kLaterTimes].toInt() >= kMaxLaterTimes)
        tips[kCanShowTips] = false;
    defaults().setValue(kAppStoreTips, tips);
}
