/*
 * Turns each change of the queue's current song into a desktop banner and routes the banner's
 * clicks back: its button plays the next song, the banner itself asks for the application through
 * a signal.
 */
#include "app/shell/notifications/ZVNotificationCenter.h"

#include "app/foundation/Product.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/shell/player/NowPlaying.h"

#include <QApplication>

ZVNotificationCenter::ZVNotificationCenter() : notifier_(kProductName)
{
    connect(&ZVPlayList::sharedZVPlayList(), &ZVPlayList::currentIndexChanged, this,
            &ZVNotificationCenter::pushUserNotification);
    connect(&notifier_, &zv::DesktopNotifier::bannerClicked, this, &ZVNotificationCenter::activateApplication);
    connect(&notifier_, &zv::DesktopNotifier::actionClicked, this,
            [] { ZVMusicPlayer::sharedZVMusicPlayer().playItemNext(true); });
}

void ZVNotificationCenter::pushUserNotification()
{
    const OnlineMediaItemPtr song = zv::nowPlaying::song();
    if (!song || !ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().isShowNotification())
        return;
    // With one of the application's windows active the player is in view, so an older banner is
    // withdrawn and no new one shown.
    if (QApplication::activeWindow())
        notifier_.remove();
    else
        notifier_.show({song->title(), song->artist(), "跳过"});
}
