#include "app/paid/Refusal.h"

#include "app/kit/overlays/ZVHudAlert.h"

void zv::showRefusal(QWidget* view, bool forCopyright)
{
    const QString message = forCopyright ? "暂时听不了了，试试其他歌曲吧。"
                                         : "应版权方要求，该音乐需付费播放，您可以通过手机端Zeva音乐完成购买。";
    if (view)
        ZVHudAlert::alertWithWindow(view, ZVHudAlert::Type::Info, message);
    else
        ZVHudAlert::alertWithMessage(message, ZVHudAlert::Type::Info);
}

void zv::showRefusal(QWidget* view, const ZVMusicFeeStatistical& batch)
{
    showRefusal(view, batch.copyRightCount == batch.musicCount);
}

bool zv::canPlayOrRefuse(QWidget* view, const OnlineItemPtr& item)
{
    const auto song = std::dynamic_pointer_cast<OnlineMediaItemInfo>(item);
    // An item that is not a song, or is null, passes without a check.
    if (!song || canPlayMediaItem(*song->itemInfo))
        return true;
    showRefusal(view, song->copyrightFlag() != 0);
    return false;
}
