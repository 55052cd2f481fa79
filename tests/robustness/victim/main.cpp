// The client, editing as fast as it can until it is killed. It prints a line before an edit undoes an earlier one,
// and one after an edit has been reported as done; KillTest.cpp holds it to them.

#include "app/account/LoginManager.h"
#include "app/foundation/NotificationNames.h"
#include "app/library/ZVDataManager.h"
#include "app/playback/ZVPlayList.h"
#include "app/shell/startup/AppDelegate.h"
#include "app/shell/startup/ZVApplication.h"
#include "app/songs/SongActions.h"
#include "app/storage/ZVXKDBManager.h"
#include "comm/text/StringHelpers.h"
#include "dbmgr/ZVDBService/ZVDBUserService.h"
#include "devservice/accounts/DemoAccounts.h"
#include "devservice/demo/Landmarks.h"
#include "platform/Notifications.h"
#include "platform/Secrets.h"
#include "platform/Timer.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/robustness/Dice.h"
#include "user/IUserStatusEvent.h"
#include "user/UserNotifications.h"

#include <iostream>

namespace {

using namespace std::chrono_literals;

// Draws repeat soon enough over two hundred songs that toggle() meets songs already in a list, and
// so takes its removal branch as well as its adding one.
constexpr int kSongsToChooseFrom = 200;
constexpr int kFreeSongs = 8;
constexpr int kNumberedLists = 4;

void say(const char* verb, const char* place, qint64 song)
{
    // std::endl flushes as well as ending the line. A line left in the stream's buffer would be
    // lost with the process, and an edit already made would go unreported.
    std::cout << verb << ' ' << place << ' ' << song << std::endl;
}

class Editor : public QObject {
public:
    Editor()
    {
        // A download ends long after download() has returned, so this observer, not the method
        // that asked for it, reports it as added. Deletions are confirmed the same way below, one
        // line for each song in the list.
        zv::notifications::observe(ZVDownloadFinish, this, [](const zv::Notification& news) {
            say("added", "downloads", news.object.value<DownloadItemPtr>()->mediaInfo()->persistentId());
        });
        zv::notifications::observe(kDownloadedDeleteObject, this, [](const zv::Notification& news) {
            for (const OnlineMediaItemPtr& song : news.object.value<OnlineMediaItemList>())
                say("removed", "downloads", song->persistentId());
        });
        zv::notifications::observe(zvNotificationLoginStateChanged, this, [this](const zv::Notification& news) {
            // The flush is tried only after a sign-in. If it fails, neither the "ready" line nor
            // the first edit follows.
            if (news.object.toInt() != int(zvsync::UserEvent::SignedIn) || !zv::Secrets::instance().flush())
                return;
            say("ready", "now", 0);
            // Edits run from the event loop, one per tick, so the notifications observed above can
            // be handled between them.
            edits_.startRepeating(2ms, [this] { edit(); });
        });
    }

private:
    OnlineMediaItemPtr anySong(int among)
    {
        auto song = std::make_shared<OnlineMediaItemInfo>();
        // The id is set before the title, because the title is the id written out as a number.
        song->setPersistentId(devservice::landmark::kFirstSong + dice_.below(among));
        song->setTitle(QString::number(song->persistentId()));
        song->setMediaType(MediaType::Online);
        return song;
    }

    void edit()
    {
        auto& lists = CPlaylistManager::Instance();
        // Each tick makes one random choice; the number that has no case of its own asks for a
        // sync, so that syncing mixes with the edits.
        switch (dice_.below(6)) {
        case 0:
            return toggle("liked", lists.FavoritesPlaylist()->playlistId());
        case 1:
            // Nothing here makes the list titled "list", so it must exist before this case is
            // drawn.
            return toggle("list", lists.PlaylistNamed("list").value());
        case 2:
            return enqueue();
        case 3:
            return download();
        case 4:
            return changeLists();
        default:
            CloudManager::Instance().SyncNow();
        }
    }

    void toggle(const char* place, qint64 list)
    {
        auto& lists = CPlaylistManager::Instance();
        const MediaItemPtr song = anySong(kSongsToChooseFrom)->itemInfo;
        // The two branches print at opposite moments. A removal is announced first, so a kill in
        // between may leave the song there or gone, and both fit the line. An addition is printed
        // only once AddItem() has returned Added; a kill just before that leaves a song that no
        // line claims, and any other result prints nothing.
        if (lists.PlaylistContainsRid(list, song->persistentId)) {
            say("removing", place, song->persistentId);
            lists.RemoveItems(list, {song});
        } else if (lists.AddItem(song, list) == AddItemsResult::Added) {
            say("added", place, song->persistentId);
        }
    }

    /// Makes, renames and deletes lists whose titles are numbers, each used once.
    void changeLists()
    {
        auto& lists = CPlaylistManager::Instance();
        MediaPlaylistList numbered = lists.CustomPlaylistInfos();
        // Titles made here start at 1, so a list whose title gives 0 is not one of ours and is
        // never renamed or deleted.
        numbered.removeIf([](const MediaPlaylistPtr& list) { return zv::leadingInteger(list->playlistTitle()) == 0; });
        const int title = 1 + dice_.below(std::numeric_limits<int>::max());
        // Below four numbered lists this call only creates one. From four on it deletes or
        // renames: a deletion leaves three, so the next call creates again, while a rename keeps
        // the count.
        if (numbered.size() < kNumberedLists) {
            if (lists.CreatePlaylist(QString::number(title)))
                say("added", "titles", title);
            return;
        }
        const MediaPlaylistPtr list = dice_.pick(numbered);
        // Deleting and renaming both end the old title, so one line before the choice covers them.
        // The new title is reported only if the rename succeeds.
        say("removing", "titles", zv::leadingInteger(list->playlistTitle()));
        if (dice_.oneIn(2))
            lists.DeletePlaylist(list->playlistId());
        else if (lists.RenamePlaylist(list->playlistId(), QString::number(title)))
            say("added", "titles", title);
    }

    /// The queue is written behind the listener's back, so an edit of it counts from the moment that the write ends.
    void enqueue()
    {
        const OnlineMediaItemPtr song = anySong(kSongsToChooseFrom);
        if (dice_.oneIn(20)) {
            // Playing a song outright may drop what was queued, so this is said beforehand. The 0
            // only fills the song's place in the line.
            say("clearing", "queue", 0);
            zv::songs::playMusics({song}, 0);
        } else {
            zv::songs::menuPlayMusics(nullptr, {song}, false);
        }
        ZVXKDBManager::sharedZVXKDBManager().waitForWrites();
        say("added", "queue", song->persistentId());
    }

    void download()
    {
        auto& downloads = ZVDataManager::dataManager();
        const OnlineMediaItemPtr song = anySong(kFreeSongs);
        if (!downloads.isDownLoadedItem(song->persistentId())) {
            // This says only that a download has begun; the matching "added" comes from the
            // observer in the constructor. With eight songs to draw from, finished ones come up
            // often, and three in four of those draws should leave them alone.
            say("adding", "downloads", song->persistentId());
            downloads.addDownloads({song});
            downloads.resumeDownloads({song});
        } else if (dice_.oneIn(4)) {
            say("removing", "downloads", song->persistentId());
            downloads.deleteDownloaded({song});
        }
    }

    test::Dice dice_;
    // Declared after dice_, so it is destroyed first and cannot fire an edit that uses a dead
    // member.
    zv::Timer edits_;
};

} // namespace

int main(int argc, char** argv)
{
    const ZVApplication application(argc, argv);
    const AppDelegate client;
    // The editor exists before the login below is asked for, so its observer is in place when the
    // login state changes.
    const Editor editor;
    // After the first time, the client signs in by itself.
    const devservice::DemoAccount& account = devservice::kMemberAccount;
    if (!zvsync::ZVDBUserService::GetInstance().HasAutoLoginUser())
        LoginManager::instance().loginWithAccount(account.name, account.password, true);
    return ZVApplication::exec();
}
