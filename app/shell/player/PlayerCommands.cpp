/*
 * Turns clicks, menu choices and slider moves into calls on the shared player, the favourites and
 * the downloads. Nothing is stored here: a command that depends on the current song, mode or
 * volume reads it afresh. Callers get no return value; results show through the player itself,
 * positionPreviewed, a posted notification or a short message.
 */
#include "app/shell/player/PlayerCommands.h"

#include "app/account/SignInPrompts.h"
#include "app/foundation/ClickGuard.h"
#include "app/foundation/NotificationNames.h"
#include "app/kit/overlays/NetworkNotice.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/library/ZVDataManager.h"
#include "app/paid/ZVMusicFeeManager.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/shell/player/NowPlaying.h"
#include "platform/Notifications.h"
#include "sync/mirror/CPlaylistManager.h"

namespace {

constexpr float kVolumeStep = 0.1F;

ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

// The sum is kept within 0 to 1: from 0.95 a step up gives 1.0, not 1.05.
void changeVolumeBy(float step)
{
    player().setVolume(std::clamp(player().volume() + step, 0.0F, 1.0F));
}

void tell(const QString& message)
{
    ZVHudAlert::alertWithMessage(message, ZVHudAlert::Type::Info);
}

} // namespace

void PlayerCommands::playAction()
{
    if (checkClickInterval())
        player().playOrPause();
}

void PlayerCommands::playPreviousItemAction()
{
    if (checkClickInterval())
        player().playItemPrevious(true);
}

void PlayerCommands::playNextItemAction()
{
    if (checkClickInterval())
        player().playItemNext(true);
}

void PlayerCommands::playModeChangeAction()
{
    if (!checkClickInterval())
        return;
    const PlayMode mode = player().playMode();
    // InOrder ends the cycle and leads back to Single. The other modes move on by one, so the
    // enumerators from Single to InOrder have to be consecutive.
    player().setPlayMode(mode >= PlayMode::InOrder ? PlayMode::Single : PlayMode(qToUnderlying(mode) + 1));
}

void PlayerCommands::volumnMute()
{
    player().setVolume(0);
}

void PlayerCommands::volumnUp()
{
    changeVolumeBy(kVolumeStep);
}

void PlayerCommands::volumnDown()
{
    changeVolumeBy(-kVolumeStep);
}

void PlayerCommands::sliderChangeUpdateCurrentTime(float fraction)
{
    player().updateCurrentPosition();
    Q_EMIT positionPreviewed(std::clamp(fraction, 0.0F, 1.0F));
}

void PlayerCommands::playSliderDidClick(float fraction)
{
    player().seekItemPositionWith(fraction);
}

void PlayerCommands::favorityClick()
{
    const OnlineMediaItemPtr song = zv::nowPlaying::song();
    if (!song || !SignInPrompts::instance().requireSignIn("登录后喜欢的歌曲才能被记录哟！"))
        return;

    auto& lists = CPlaylistManager::Instance();
    // Read before the change, because it picks both the operation and the message. An add that
    // returns anything but Added counts as failed, and a failure posts no notification.
    const bool wasLiked = lists.IsFavorite(song->persistentId());
    const bool changed = wasLiked ? lists.RemoveFromFavorites(song->itemInfo)
                                  : lists.AddToFavorites(song->itemInfo) == FavoritesResult::Added;
    if (wasLiked)
        tell(changed ? "取消喜欢成功!" : "取消喜欢失败!");
    else
        tell(changed ? "成功添加到'我喜欢听'列表中，请在'我的歌单'里面查看!" : "添加失败!");
    if (changed)
        zv::notifications::post(ZVNotificatonMyFavoriteState);
}

void PlayerCommands::downloadClick()
{
    if (!zv::requireNetwork())
        return;
    const OnlineMediaItemPtr song = zv::nowPlaying::song();
    if (!song)
        return;
    // A song already in the list gets this message even if its flags would refuse a download.
    // Either flag being non-zero is enough to refuse.
    if (ZVDataManager::dataManager().isDownLoadedOrDownLoading(song->persistentId()))
        tell("已加入下载列表!");
    else if (song->isDownload() != 0 || song->copyrightFlag() != 0)
        tell("该歌曲暂不支持下载，试试其他歌曲吧。");
    else
        ZVMusicFeeManager::instance().downloadMediaInfos({song});
}
