/*
 * Keeps one station in hand and feeds the shared play list with its songs, a batch at a time.
 * Picking a station takes the queue over and requests a first batch, which replaces the list and
 * starts at its first song. Later, as the player steps near the end of the list, further batches
 * are appended. An accepted batch stores its offset, where the next request begins, and passes
 * through itemsTemp_ on its way to the queue.
 */
#include "app/playback/ZVRadioManager.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/overlays/NetworkNotice.h"
#include "app/playback/Feeding.h"
#include "app/playback/ZVCollectionMusicManager.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "catalogue/parser/OnlineDataParser.h"
#include "catalogue/song/ZVMediaQualityUpdateMgr.h"
#include "catalogue/source/OnlineDataSource.h"
#include "platform/Notifications.h"
#include "platform/UserDefaults.h"

#include <QFile>

namespace {

constexpr char kOffsetsKey[] = "RADIO_OFFSET_PREFIX_SET";
constexpr char kEmptyMessage[] = "这个电台什么都没有，请您换一个试试！";

QString getOffsetKey(qint64 radioId)
{
    return "RADIO_OFFSET_PREFIX_" + QString::number(radioId);
}

} // namespace

ZVRadioManager::ZVRadioManager()
{
    auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    // The player is shared with other kinds of list, so both signals count only while the list
    // being played is the radio's.
    connect(&player, &ZVMusicPlayer::bIsPlayingChanged, this, [this, &player](bool playing) {
        if (player.playListType() == PlayListType::Radio)
            setIsPlaying(playing);
    });
    connect(&player, &ZVMusicPlayer::stepped, this, [this, &player] {
        if (player.playListType() == PlayListType::Radio)
            playRadioItemChange();
    });
}

void ZVRadioManager::playRadioItem(const Station& station)
{
    if (!station)
        return;
    // The same station toggles only while the queue has a current entry. Without one, as when
    // nothing was loaded, the call goes on and requests a batch afresh.
    const bool inHand = nowPlayingRadio_ && nowPlayingRadio_->radioId == station->radioId;
    if (inHand && ZVPlayList::sharedZVPlayList().currentIndex() != ZVPlayList::kNone) {
        auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
        setIsPlaying(!isPlaying_);
        // Reads the flag just flipped: a playing station has become false here and is paused.
        isPlaying_ ? player.resumePlayback() : player.pausePlayback();
        return;
    }
    setCurrentRadioItemInfo(station);
    zv::feeding::takeOverQueue(PlayListType::Radio);
    ZVCollectionMusicManager::sharedCollectionMusicManager().setCurrentOnlineItemInfo(nullptr);
    requestRadioMediaItems(false);
}

void ZVRadioManager::setCurrentRadioItemInfo(const Station& station)
{
    // A cancelled request never reaches the callback that lowers awaitsBatch_, so the flag is
    // lowered here by hand. Songs of the former station go too, or they could end up in the new
    // one's queue.
    request_.cancel();
    awaitsBatch_ = false;
    itemsTemp_.clear();
    nowPlayingRadio_ = station;
    if (!station)
        setIsPlaying(false);
}

void ZVRadioManager::setIsPlaying(bool playing)
{
    isPlaying_ = playing;
    zv::notifications::post(playing ? ZVRadioBeginPlay : ZVRadioEndPlay);
}

qint64 ZVRadioManager::offsetOfRadioId(qint64 radioId)
{
    // A station with no stored offset, or a missing map, yields 0, so it starts from the
    // beginning.
    return zv::UserDefaults::standard().value(kOffsetsKey).toMap().value(getOffsetKey(radioId)).toLongLong();
}

void ZVRadioManager::setOffset(qint64 offset, qint64 radioId)
{
    auto& defaults = zv::UserDefaults::standard();
    // The offsets of all stations share one map, so it is read, changed in one entry and written
    // back whole. Station 42 has the key RADIO_OFFSET_PREFIX_42.
    QVariantMap offsets = defaults.value(kOffsetsKey).toMap();
    offsets[getOffsetKey(radioId)] = offset;
    defaults.setValue(kOffsetsKey, offsets);
}

void ZVRadioManager::refreshMediaQualityInfo()
{
    ZVMediaQualityUpdateMgr::startUpdateQualityWithMediaItems(
        itemsTemp_, {this, request_.also([this](bool) { playRadioItems(); })});
}

// Needs a station in hand, since it reads nowPlayingRadio_ without a check; both callers see to
// that first.
void ZVRadioManager::requestRadioMediaItems(bool more)
{
    const RadioRequestParameter batch{.type = RadioRequestType::SongList,
                                      .radioId = nowPlayingRadio_->radioId,
                                      .radioName = nowPlayingRadio_->title(),
                                      .start = offsetOfRadioId(nowPlayingRadio_->radioId)};
    const auto arrive = [this, more](const OnCompleteParam& answer) {
        awaitsBatch_ = false;
        more ? onCompleteMore(answer) : onComplete(answer);
    };
    // Raised before the request goes out, so that an answer delivered during the call itself could
    // not be followed by a flag left standing.
    awaitsBatch_ = true;
    OnlineDataSource::instance().requestRadio(batch, {this, request_.only(arrive)});
}

void ZVRadioManager::onComplete(const OnCompleteParam& answer)
{
    if (answer.error)
        return refuse(zv::kNoNetworkMessage);
    if (const auto batch = OnlineDataParser::parseRadioList(answer.data); batch && !batch->songs.isEmpty())
        return takeBatch(*batch, false);
    if (!answer.completePath.isEmpty())
        QFile::remove(answer.completePath);
    refuse(kEmptyMessage);
}

// A failure here is silent and leaves the stored offset alone: the songs already queued play on,
// and a later step can request the same batch again.
void ZVRadioManager::onCompleteMore(const OnCompleteParam& answer)
{
    if (const auto batch = answer.error ? std::nullopt : OnlineDataParser::parseRadioList(answer.data))
        takeBatch(*batch, true);
}

void ZVRadioManager::takeBatch(const RadioSongBatch& batch, bool more)
{
    isLoadMore_ = more;
    // Stored when the batch arrives, not when its songs have played. A listener who leaves in the
    // middle of a batch therefore returns to the one after it.
    setOffset(batch.offset, batch.fid);
    itemsTemp_ = batch.songs;
    playRadioItems();
}

void ZVRadioManager::playRadioItems()
{
    // Emptied before the player is touched, because playRadioItemChange requests nothing while
    // songs are still waiting in itemsTemp_.
    const OnlineMediaItemList songs = zv::wrapSongs(std::exchange(itemsTemp_, {}));
    auto& queue = ZVPlayList::sharedZVPlayList();
    if (isLoadMore_ || songs.isEmpty())
        return queue.addItems(songs);
    queue.setListArrayWithArray(songs);
    auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    player.playItemIndex(0, false);
    // The station's sign moves with its sound, which a song whose address does not come never starts.
    setIsPlaying(player.bIsPlaying());
}

void ZVRadioManager::playRadioItemChange()
{
    // The offset moves only when a batch arrives, so a second request before then would bring the same songs.
    if (nowPlayingRadio_ && !awaitsBatch_ && itemsTemp_.isEmpty() && zv::feeding::isNearEnd())
        requestRadioMediaItems(true);
}

void ZVRadioManager::refuse(const QString& message)
{
    setIsPlaying(false);
    zv::feeding::showRefusal(message);
}
