/*
 * Gives pages of the listener's own songs their fixed texts from a Look and their rows through
 * showSongs. A notification leads to invalidate, which loads at once on a visible page and
 * otherwise leaves a flag for viewWillAppear.
 */
#include "app/pages/mine/MySongsPage.h"

#include "app/kit/images/CoverImageView.h"
#include "app/kit/overlays/Notice.h"
#include "app/pages/songlist/SongListHeader.h"
#include "platform/Notifications.h"

MySongsPage::MySongsPage(const Look& look) : ZVSongListViewController(look.kind, {}, look.rows)
{
    setObjectName(look.objectName);
    setAccessibleName(look.title);
    header().setTitle(look.title);
    header().iconImageView().setImageName(look.cover);
    setOverlayTop(SongListHeader::kHeight);
    emptyNotice().setText(look.emptyText);
}

void MySongsPage::showSongs(const OnlineMediaItemList& songs)
{
    setItems(songs);
    // The count is set for an empty list too, since the header stays visible above the notice.
    header().setFacts({QStringLiteral("%1首歌曲").arg(songs.size())});
    setViewState(songs.isEmpty() ? ViewState::Empty : ViewState::Content);
}

void MySongsPage::invalidate()
{
    // Called from viewWillAppear, the page already counts as shown, so this clears the flag and
    // the load follows.
    isOutOfDate_ = !isShowInWindow();
    if (isShowInWindow())
        load();
}

void MySongsPage::invalidateOn(std::initializer_list<const char*> notificationNames)
{
    for (const char* name : notificationNames)
        zv::notifications::observe(name, this, [this] { invalidate(); });
}

void MySongsPage::viewWillAppear()
{
    if (isOutOfDate_)
        invalidate();
}
