// The client, editing as fast as it can until it is killed. It prints a line before an edit takes something away,
// and one after an edit has been reported as done; KillTest.cpp holds it to them.

#include "app/account/LoginManager.h"
#include "app/library/ZVDataManager.h"
#include "app/playback/ZVPlayList.h"
#include "app/shell/startup/AppDelegate.h"
#include "app/shell/startup/ZVApplication.h"
#include "app/songs/SongActions.h"
#include "app/storage/ZVXKDBManager.h"
#include "devservice/accounts/DemoAccounts.h"
#include "devservice/demo/Landmarks.h"
#include "platform/Notifications.h"
#include "platform/Timer.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/robustness/Dice.h"
#include "user/UserNotifications.h"

#include <iostream>

namespace {

using namespace std::chrono_literals;

constexpr int kSongsToChooseFrom = 200;
constexpr int kFreeSongs = 8;

void say(const char* verb, const char* place, qint64 song)
{
    std::cout << verb << ' ' << place << ' ' << song << std::endl;
}

class Editor : public QObject {
public:
    Editor()
    {
        zv::notifications::observe(ZVDownloadFinish, this, [](const zv::Notification& news) {
            say("added", "downloads", news.object.value<DownloadItemPtr>()->mediaInfo()->persistentId());
        });
        zv::notifications::observe(zvNotificationLoginStateChanged, this, [this] {
            say("ready", "now", 0);
            edits_.startRepeating(2ms, [this] { edit(); });
        });
    }

private:
    OnlineMediaItemPtr anySong(int among)
    {
        auto song = std::make_shared<OnlineMediaItemInfo>();
        song->setPersistentId(devservice::landmark::kFirstSong + dice_.below(among));
        song->setTitle(QString::number(song->persistentId()));
        song->setMediaType(MediaType::Online);
        return song;
    }

    void edit()
    {
        auto& lists = CPlaylistManager::Instance();
        switch (dice_.below(5)) {
        case 0:
            return toggle("liked", lists.FavoritesPlaylist()->playlistId());
        case 1:
            return toggle("list", lists.PlaylistNamed("list").value());
        case 2:
            return enqueue();
        case 3:
            return download();
        default:
            CloudManager::Instance().SyncNow();
        }
    }

    void toggle(const char* place, qint64 list)
    {
        auto& lists = CPlaylistManager::Instance();
        const MediaItemPtr song = anySong(kSongsToChooseFrom)->itemInfo;
        if (lists.PlaylistContainsRid(list, song->persistentId)) {
            say("removing", place, song->persistentId);
            lists.RemoveItems(list, {song});
        } else if (lists.AddItem(song, list) == AddItemsResult::Added) {
            say("added", place, song->persistentId);
        }
    }

    /// The queue is written behind the listener's back, so an edit of it counts from the moment that the write ends.
    void enqueue()
    {
        const OnlineMediaItemPtr song = anySong(kSongsToChooseFrom);
        if (dice_.oneIn(20)) {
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
            downloads.addDownloads({song});
            downloads.resumeDownloads({song});
        } else if (dice_.oneIn(4)) {
            say("removing", "downloads", song->persistentId());
            downloads.deleteDownloaded({song});
        }
    }

    test::Dice dice_;
    zv::Timer edits_;
};

} // namespace

int main(int argc, char** argv)
{
    const ZVApplication application(argc, argv);
    const AppDelegate client;
    const Editor editor;
    LoginManager::instance().loginWithAccount(devservice::kMemberAccount.name, devservice::kMemberAccount.password,
                                              false);
    return ZVApplication::exec();
}
