#pragma once

#include "catalogue/items/RadioItems.h"
#include "catalogue/song/MediaItemInfo.h"
#include "platform/Latest.h"
#include "platform/Shared.h"

#include <QObject>

struct OnCompleteParam;
struct RadioSongBatch;

/// Plays a radio station: fills the queue's radio list batch by batch, from where the listener last left the station.
class ZVRadioManager : public QObject {
    Q_OBJECT

public:
    using Station = std::shared_ptr<OnlineRadioItemInfoEx>;

    static ZVRadioManager& sharedZVRadioManager() { return zv::shared<ZVRadioManager>(); }
    ZVRadioManager();

    /// Starts a station, or pauses or resumes the one in hand.
    void playRadioItem(const Station& station);

    [[nodiscard]] const Station& nowPlayingRadio() const { return nowPlayingRadio_; }
    /// Whoever takes the queue over calls this with null; batches still on their way are then dropped.
    void setCurrentRadioItemInfo(const Station& station);

    [[nodiscard]] bool isPlaying() const { return isPlaying_; }
    /// Posts `ZVRadioBeginPlay` or `ZVRadioEndPlay`, also when nothing changes.
    void setIsPlaying(bool playing);

    /// Where a station's next batch starts. It lasts from launch to launch.
    [[nodiscard]] static qint64 offsetOfRadioId(qint64 radioId);
    static void setOffset(qint64 offset, qint64 radioId);

    /// Brings the qualities of the batch in hand up to date, then hands it to the queue.
    void refreshMediaQualityInfo();

private:
    void requestRadioMediaItems(bool more);
    void onComplete(const OnCompleteParam& answer);
    void onCompleteMore(const OnCompleteParam& answer);
    void takeBatch(const RadioSongBatch& batch, bool more);
    void playRadioItems();
    void playRadioItemChange();
    void refuse(const QString& message);

    Station nowPlayingRadio_;
    bool isPlaying_ = false;
    bool isLoadMore_ = false;
    bool awaitsBatch_ = false;
    MediaItemList itemsTemp_;
    zv::Latest request_;
};
