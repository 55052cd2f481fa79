/*
 * Reads the current song from the queue and its times and picture from the player, and offers them
 * as plain getters and as observers. The observers are tied to an owner object, and the picture
 * and position ones build on `followSong`, which makes the first call.
 */
#include "app/shell/player/NowPlaying.h"

#include "app/foundation/Product.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/library/ZVDataManager.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/shell/player/PlayerCommands.h"
#include "comm/text/StringHelpers.h"
#include "sync/mirror/CPlaylistManager.h"

#include <QFile>

namespace zv::nowPlaying {
namespace {

ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

// At 65 of 260 seconds the fraction is 0.25. A total that is not yet known gives 0 instead of a
// division by zero, and negative times are raised to 0 before the cast to an unsigned number.
Position positionAt(double seconds)
{
    const auto text = [](double time) { return getTimeStringFromSecond(static_cast<quint32>(std::max(time, 0.0))); };
    if (!song())
        return {0, text(0), text(0)};
    const double total = player().totalTime();
    return {total > 0 ? static_cast<float>(seconds / total) : 0, text(seconds), text(total)};
}

} // namespace

OnlineMediaItemPtr song()
{
    return ZVPlayList::sharedZVPlayList().currentMediaItem();
}

QString title()
{
    return song() ? song()->title() : kProductName;
}

QString artist()
{
    return song() ? song()->artist() : kProductSlogan;
}

bool isServiceSong()
{
    return song() && song()->mediaType() != MediaType::ITunes;
}

// The login is checked before the playlists are asked, so nothing counts as liked while logged
// out.
bool isLiked()
{
    return song() && ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().logIn() &&
           CPlaylistManager::Instance().IsFavorite(song()->persistentId());
}

bool isDownloaded()
{
    return isServiceSong() && ZVDataManager::dataManager().isDownLoadedItem(song()->persistentId());
}

void followSong(QObject* owner, const std::function<void()>& observer)
{
    QObject::connect(&ZVPlayList::sharedZVPlayList(), &ZVPlayList::currentIndexChanged, owner, observer);
    observer();
}

// The answer depends on both the song and the player's path, so a change of either one asks again.
// A path whose file does not exist counts as no picture.
void followPicture(QObject* owner, const std::function<void(const QString&)>& observer)
{
    const auto update = [observer] {
        const QString& path = player().playSongPic();
        observer(song() && QFile::exists(path) ? path : QString());
    };
    QObject::connect(&player(), &ZVMusicPlayer::playSongPicChanged, owner, update);
    followSong(owner, update);
}

void followPosition(QObject* owner, const std::function<void(const Position&)>& observer)
{
    const auto update = [observer] { observer(positionAt(player().currentTime())); };
    QObject::connect(&player(), &ZVMusicPlayer::currentTimeChanged, owner, update);
    QObject::connect(&player(), &ZVMusicPlayer::totalTimeChanged, owner, update);
    // A preview takes the same way as playback: a fraction of 0.5 in a song of 200 seconds is
    // reported as second 100.
    QObject::connect(&PlayerCommands::shared(), &PlayerCommands::positionPreviewed, owner,
                     [observer](float fraction) { observer(positionAt(fraction * player().totalTime())); });
    followSong(owner, update);
}

} // namespace zv::nowPlaying
