/*
 * Builds a context menu from groups of entries, which appear in the order in which the caller adds
 * them. The commands for liking, adding, downloading and deleting hold their own copies of the
 * song list, so a later change of selection does not reach them. An entry that cannot act is
 * disabled, not left out: areServiceSongs decides for most groups, the login for the playlists.
 */
#include "app/songs/table/SongMenu.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/text/TextLayout.h"
#include "app/songs/SongActions.h"
#include "app/songs/share/ZVShareManager.h"
#include "sync/mirror/CPlaylistManager.h"

namespace {

QIcon menuIcon(const QString& drawing)
{
    return drawing.isEmpty() ? QIcon() : zv::icon(drawing, zv::theme::kTextSecondary);
}

} // namespace

SongMenu::SongMenu(OnlineMediaItemList songs, QWidget& view) : QMenu(&view), songs_(std::move(songs)), view_(&view)
{
    setObjectName("songMenu");
    setAccessibleName("歌曲操作");
}

void SongMenu::addPlayEntry(bool enabled, bool pauses, const std::function<void()>& play)
{
    addCommand(*this, pauses ? "暂停" : "播放", "menuPlay", pauses ? "pause" : "play", play)->setEnabled(enabled);
}

void SongMenu::addKeepingEntries(const std::function<QWidget*()>& newListWindow)
{
    const auto like = [view = view_, songs = songs_] { zv::songs::like(view, songs); };
    addCommand(*this, "喜欢", "menuLike", "heart", like)->setEnabled(areServiceSongs());

    QMenu& lists = *addMenu(menuIcon("playlist-add"), "添加到歌单");
    lists.menuAction()->setObjectName("menuAddToPlaylist");
    lists.setEnabled(areServiceSongs());
    addCommand(lists, "我喜欢听", "menuAddToFavorites", "heart", like);
    // newListWindow is asked when the entry is triggered, not while the menu is built; without one
    // the view serves.
    addCommand(lists, "新建歌单", "menuAddToNewList", "plus", [view = view_, songs = songs_, newListWindow] {
        zv::songs::addToNewPlaylist(newListWindow ? newListWindow() : view, songs);
    });
    // Signed out, the loop runs over an empty list and CPlaylistManager is not asked.
    const bool signedIn = ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().logIn();
    for (const MediaPlaylistPtr& list :
         signedIn ? CPlaylistManager::Instance().CustomPlaylistInfos() : MediaPlaylistList()) {
        addCommand(
            lists, list->playlistTitle(), "menuAddToList", "playlist",
            [view = view_, songs = songs_, id = list->playlistId()] { zv::songs::addToPlaylist(view, songs, id); });
    }
    // Applies to the entries, not to the submenu, which therefore still opens for a signed-out
    // listener and shows them greyed.
    for (QAction* entry : lists.actions())
        entry->setEnabled(signedIn);

    addCommand(*this, "下载", "menuDownload", "download", [view = view_, songs = songs_] {
        zv::songs::downloadMusicItems(view, songs);
    })->setEnabled(areServiceSongs());
}

void SongMenu::addShareEntries()
{
    // value(0) yields a null pointer for an empty list where at(0) would fail. Sharing takes one
    // item, hence the test for exactly one song below.
    QMenu* share = ZVShareManager::addShareMenu(*this, view_, OnlineItemPtr(songs_.value(0)));
    share->menuAction()->setObjectName("menuShare");
    share->setIcon(menuIcon("share"));
    share->setEnabled(songs_.size() == 1 && areServiceSongs());
}

void SongMenu::addDeleteEntry(const QString& title, const std::function<void(const OnlineMediaItemList&)>& remove)
{
    // Being disabled without songs, the entry never calls `remove` with an empty list.
    addCommand(*this, title, "menuDelete", "trash", [remove, songs = songs_] {
        remove(songs);
    })->setEnabled(!songs_.isEmpty());
}

QAction* SongMenu::addCommand(QMenu& menu, const QString& title, const QString& objectName, const QString& drawing,
                              const std::function<void()>& command)
{
    // Qt reads an ampersand in a menu text as a shortcut mark, and playlist titles are free text,
    // so each title passes through plainMenuText.
    QAction* entry = menu.addAction(menuIcon(drawing), zv::plainMenuText(title));
    entry->setObjectName(objectName);
    // With the view as context the connection ends when the view is destroyed, so no command runs
    // with a dead view.
    connect(entry, &QAction::triggered, view_, command);
    return entry;
}

bool SongMenu::areServiceSongs() const
{
    // One song that is not from ITunes is enough, and the commands still receive the whole list.
    // For an empty list the answer is false, which disables the entries.
    return std::ranges::any_of(songs_,
                               [](const OnlineMediaItemPtr& song) { return song->mediaType() != MediaType::ITunes; });
}
