#include "app/foundation/ZVLocalDefaultsConfig.h"

#include "platform/UserDefaults.h"
#include "tests/support/Home.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

ZVLocalDefaultsConfig& nextRun()
{
    test::restartClient();
    return ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
}

QVariant stored(const QString& key)
{
    return zv::UserDefaults::standard().value("SetInfoTips").toMap().value(key);
}

} // namespace

TEST(ZVLocalDefaultsConfig, AFirstRunTakesOverTheOldKeysAndStoresTheRest)
{
    zv::UserDefaults::standard().setValue("PlayVolumn", 0.8);
    zv::UserDefaults::standard().setValue("PlayMode", 3);
    const ZVLocalDefaultsConfig& config = nextRun();
    EXPECT_EQ(config.playVolume(), 0.8);
    EXPECT_EQ(config.playMode(), 3);
    EXPECT_EQ(config.playbackAudioQuality(), 4);
    EXPECT_EQ(stored("keyPlaybackAudioQuality").toInt(), 3);
    EXPECT_EQ(stored("keyShowNotification").toInt(), 2);
    EXPECT_EQ(stored("keyCachesValue").toInt(), 512);
    EXPECT_EQ(stored("keyLyricFontSize").toInt(), 28);
}

TEST(ZVLocalDefaultsConfig, SettingsSignalAndComeBackWithinTheirRanges)
{
    ZVLocalDefaultsConfig& config = nextRun();
    const QSignalSpy spy(&config, &ZVLocalDefaultsConfig::downloadAudioQualityChanged);
    config.setDownloadAudioQuality(8);
    config.setDownloadAudioQuality(8);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(stored("keyDownloadAudioQuality").toInt(), 4);

    config.setLogIn(true);
    config.setIsShowNotification(false);
    config.setLyricStyle(LyricStyle::InWindow);
    config.setPlayVolume(0);
    config.setPlayMode(9);
    config.setLyricColorMode(5);

    const ZVLocalDefaultsConfig& next = nextRun();
    EXPECT_EQ(next.downloadAudioQuality(), 8);
    EXPECT_FALSE(next.logIn());
    EXPECT_FALSE(next.isShowNotification());
    EXPECT_EQ(next.lyricStyle(), LyricStyle::InWindow);
    EXPECT_EQ(next.playVolume(), 0);
    EXPECT_EQ(next.playMode(), 1);
    EXPECT_EQ(next.desktopLyricColorHex(), 0xFFC51BU);

    for (const auto& [size, loaded] : {std::pair{19, 20}, {60, 60}, {61, 28}, {17, 28}}) {
        nextRun().setLyricFontSize(size);
        EXPECT_EQ(nextRun().lyricFontSize(), loaded);
    }
}

TEST(ZVLocalDefaultsConfig, AsksForARatingUntilTheThirdLater)
{
    EXPECT_FALSE(nextRun().canShowAppStoreTips());
    for (int run = 0; run < 3; ++run) {
        ZVLocalDefaultsConfig& config = nextRun();
        EXPECT_TRUE(config.canShowAppStoreTips());
        config.setCanShowAppStoreTipsState(AppStoreTipsAnswer::Later);
        EXPECT_FALSE(config.canShowAppStoreTips());
    }
    EXPECT_FALSE(nextRun().canShowAppStoreTips());

    zv::UserDefaults::standard().setValue("AppStoreTips",
                                          QVariantMap{{"BundleVersion", "0.9"}, {"CanShowTips", false}});
    EXPECT_FALSE(nextRun().canShowAppStoreTips());
    EXPECT_TRUE(nextRun().canShowAppStoreTips()) << "a new version may ask again";
}
