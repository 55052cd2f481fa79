/*
 * Starts the client in two steps and takes it down again in the destructor. The first step opens
 * the database, links the modules and restores the last session; the second makes the window. Work
 * that can wait is put off: the player's set-up, the tray icon and the touch bar follow the
 * window's first paint, and the fee and business settings follow a timer.
 */
#include "app/shell/startup/AppDelegate.h"

#include "app/foundation/SystemFeatures.h"
#include "app/kit/Theme.h"
#include "app/playback/PlaybackSession.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVRemoteController.h"
#include "app/shell/notifications/ZVNotificationCenter.h"
#include "app/shell/startup/StatusItem.h"
#include "app/shell/startup/Wiring.h"
#include "app/shell/startup/ZVUpdateConfigManager.h"
#include "app/shell/touchbar/TouchBar.h"
#include "app/shell/window/ZVMainWindowController.h"
#include "business/BusinessConfig.h"
#include "catalogue/source/ZVRecommendManager.h"
#include "comm/CoreNotificationNames.h"
#include "comm/appinfo/CAppInfo.h"
#include "comm/statistics/ClientFileLogger.h"
#include "comm/statistics/LogManager.h"
#include "dbmgr/ZVDBService/ZVDBService.h"
#include "fee/ZVMusicFeeBoughtRidsSource.h"
#include "fee/ZVMusicFeeConfig.h"
#include "fee/ZVMusicFeeVipConfig.h"
#include "platform/Notifications.h"
#include "platform/Reachability.h"
#include "platform/ServiceSettings.h"
#include "platform/Timer.h"
#include "platform/UsageEvents.h"
#include "platform/image/WholePicture.h"
#include "platform/session/SleepMonitor.h"

#include <QApplication>

namespace {

using namespace std::chrono_literals;

constexpr int kStatisticsWriteThreshold = 10;
constexpr auto kStartTaskDelay = 1s;

void reportStart()
{
    // A screen of 1920 by 1080 is sent as `|STARTTM:1|RESOLUTION:1920*1080`; fractions are cut
    // off.
    const QSizeF screen = CAppInfo::GetScreenSize();
    LogManager::GetInstance().LogRealtimeWhenOnline(
        StatisticsAct::AppStart,
        QString("|STARTTM:1|RESOLUTION:%1*%2").arg(int(screen.width())).arg(int(screen.height())));
}

} // namespace

AppDelegate::AppDelegate()
{
    applicationWillFinishLaunching();
    applicationDidFinishLaunching();
    // The end of a desktop session may take the display away before the event loop has returned.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &zv::savePlaybackSession);
}

AppDelegate::~AppDelegate()
{
    // No picture is shown any more, and shutting down waits for every job of the pools, a decode of many seconds too.
    zv::stopDecodingPictures();
    zv::savePlaybackSession();
    // Reset by hand, as the members' own destruction would come after `shutDownShared`. The touch
    // bar and the tray icon use the controller's window modes, so they go before it.
    touchBar_.reset();
    statusItem_.reset();
    mainWindowController_.reset();
    zv::shutDownShared();
}

void AppDelegate::applicationWillFinishLaunching()
{
    zv::applyTheme(*qApp);
    CAppInfo::GetInstance();
    zvsync::openCoreDatabase();
    // The player's hooks and signals are linked ahead of `restorePlaybackSession` below, so they
    // are in place when the session comes back.
    zv::connectRooms();
    ZVRecommendManager::instance().loadRecommendId();
    LogManager::GetInstance().Start();
    ClientFileLogger::instance().setWriteToDiskThreshold(kStatisticsWriteThreshold, false);
    ZVUpdateConfigManager::instance().checkUpdateConfig();
    zv::restorePlaybackSession();
    initReachability();
    ZVRemoteController::shareRemoteController().setupRemoteController();
    zv::usage::start(zv::serviceKey("analytics"));
}

void AppDelegate::applicationDidFinishLaunching()
{
    mainWindowController_ = std::make_unique<ZVMainWindowController>();
    mainWindowController_->initMainWindowInfo();
    // Connected before the window is shown, as the first paint could otherwise go unnoticed.
    connect(&mainWindowController_->window(), &ZVPlayerWindow::firstPainted, this, &AppDelegate::windowDidAppear);
    mainWindowController_->window().makeKeyAndOrderFront();
    reportStart();

    connect(&ZVRemoteController::shareRemoteController(), &ZVRemoteController::raiseRequested,
            &mainWindowController_->windowModes(), &WindowModes::reOpenWindow);
    // The second is counted from here and does not wait for the first paint.
    zv::Timer::after(kStartTaskDelay, this, [this] { appStartTaskSplashDidDisappear(); });
}

void AppDelegate::windowDidAppear()
{
    auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    player.initialize();
    player.prepareCurrentSong();
    // As a child of this object, the monitor lives as long as the client does.
    connect(new zv::SleepMonitor(this), &zv::SleepMonitor::willSleep, &player, &ZVMusicPlayer::pausePlayback);
    statusItem_ = std::make_unique<StatusItem>(*mainWindowController_);

    WindowModes& modes = mainWindowController_->windowModes();
    connect(&ZVNotificationCenter::shareNotificationCenter(), &ZVNotificationCenter::activateApplication, &modes,
            &WindowModes::reOpenWindow);
    // Without one `touchBar_` stays null, which `reset` in the destructor accepts.
    if (isTouchBarAvailable())
        touchBar_ = std::make_unique<TouchBar>(modes);
}

void AppDelegate::appStartTaskSplashDidDisappear()
{
    ZVMusicFeeVipConfig::defaultVipConfig().refresh();
    // Offline these requests are skipped, while the fee settings above and below are handled
    // either way.
    if (zv::Reachability::instance().isReachable()) {
        BusinessConfig::getInstance().getBusinessConfig();
        BusinessPopupViewConfig::instance().getBusinessPopupViewConfig();
        BusinessRequestManager::shareManager().updateCacheInfo();
    }
    if (ZVMusicFeeConfig::shareConfig().isMusicFeeOn())
        ZVMusicFeeBoughtRidsSource::shareIns().startManageSource();
}

void AppDelegate::initReachability()
{
    const auto report = [] {
        auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
        const bool isDisconnected = !zv::Reachability::instance().isReachable();
        // Lets real changes through alone: when the player holds false and the network is gone,
        // the flag turns true and `kNetWorkDisconnected` goes out; a second report of the same
        // state ends here.
        if (player.isNetworkDisconnected() == isDisconnected)
            return;
        // Set before the notification, so its observers read the new state from the player.
        player.setIsNetworkDisconnected(isDisconnected);
        zv::notifications::post(isDisconnected ? kNetWorkDisconnected : kNetWorkDidReconneted);
    };
    connect(&zv::Reachability::instance(), &zv::Reachability::changed, this, report);
    zv::postToMain(this, report); // once the window is there to show it
}
