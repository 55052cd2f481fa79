/*
 * Shows the user's name and portrait, the memberships and the songs bought. load fills the header
 * from what is already known, asks for fresh rights and queries the purchases, which showPurchases
 * turns into rows. A change in the rights refreshes the cards alone, while a change of login
 * invalidates the whole page.
 */
#include "app/pages/mine/ZVPersonalViewController.h"

#include "app/kit/images/CoverImageView.h"
#include "app/pages/mine/MembershipCards.h"
#include "app/pages/songlist/SongListHeader.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "fee/ZVMusicFeeNetDataSource.h"
#include "fee/ZVMusicFeeUserManager.h"
#include "platform/Notifications.h"
#include "user/CUserInfoManager.h"
#include "user/UserNotifications.h"

namespace {

constexpr char kCover[] = "personal_default";

} // namespace

ZVPersonalViewController::ZVPersonalViewController()
    : MySongsPage({.objectName = "personalPage",
                   .kind = "个人中心",
                   .title = "个人中心",
                   .cover = kCover,
                   .emptyText = "还没有购买过歌曲，在手机端Zeva音乐购买的歌曲会出现在这里",
                   .rows = SongRowKind::BuySong}),
      memberships_(new MembershipCards)
{
    header().addDetail(memberships_);
    zv::notifications::observe(zvNotificationUserVipInfoChanged, this, [this] { memberships_->refresh(); });
    invalidateOn({zvNotificationLoginStateChanged});
}

void ZVPersonalViewController::load()
{
    const CUserInfoManager& user = CUserInfoManager::Instance();
    header().setTitle(user.GetDisplayName());
    header().iconImageView().setImageWithURL(user.GetPhoto300(), kCover);
    // The cards show the rights held now; newer ones reach them through the notification observed
    // in the constructor.
    memberships_->refresh();
    ZVMusicFeeUserManager::shareMgr().refresh();

    // The exchange stores the new id and returns the old one. If they differ, the rows belong to
    // another user and are cleared, which also brings up the spinner below. For the same user they
    // stay on show during the query.
    if (std::exchange(userId_, user.GetUserId()) != user.GetUserId())
        setItems({});
    if (songListView().getDisplayItems().isEmpty()) {
        header().setFacts({"已购单曲"});
        setViewState(ViewState::Loading);
    }
    ZVMusicFeeNetDataSource::shareIns().startQueryBoughtMusics(
        {this, queries_.only([this](const auto& result) { showPurchases(result); })}, userId_, user.GetSessionId());
}

void ZVPersonalViewController::showPurchases(const ZVMFNetDS_querySongIsboughtOrfeeResult& result)
{
    if (!result.success()) {
        // A failed query does not take away rows that are already on show; the error appears only
        // when there are none.
        if (viewState() != ViewState::Content)
            setViewState(ViewState::NetworkError);
        return;
    }
    OnlineMediaItemList songs;
    for (const ZVMusicFeeBoughtHistoryInfo& row : result.resultList)
        songs.append(row.toItem());
    showSongs(songs);
    // Has to follow showSongs, which sets a count text of its own.
    header().setFacts({QStringLiteral("已购单曲%1首").arg(songs.size())});
}
