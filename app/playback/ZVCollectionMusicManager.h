#pragma once

#include "app/playback/PlaybackHooks.h"
#include "platform/Latest.h"

#include <QObject>

struct OnCompleteParam;

/// Plays a whole song list, rank list, album or daily recommendation: fills the queue with its first page, and fetches
/// the rest when playback nears the end of the queue.
class ZVCollectionMusicManager : public QObject {
    Q_OBJECT

public:
    static ZVCollectionMusicManager& sharedCollectionMusicManager() { return zv::shared<ZVCollectionMusicManager>(); }
    ZVCollectionMusicManager();

    /// Starts a collection, or pauses or resumes the one in hand.
    void playOnlineItem(const OnlineItemPtr& item);

    [[nodiscard]] const OnlineItemPtr& nowPlayingItem() const { return nowPlayingItem_; }
    /// Whether `item` is the collection in hand: of the same kind and with the same id.
    [[nodiscard]] bool isNowPlayingItem(const OnlineItemInfo& item) const;
    /// Whoever takes the queue over calls this with null; pages still on their way are then dropped.
    void setCurrentOnlineItemInfo(const OnlineItemPtr& item);

    [[nodiscard]] bool isPlaying() const { return isPlaying_; }
    /// Posts `ZVOnlineItemBeginPlay` or `ZVOnlineItemEndPlay`, also when nothing changes.
    void setIsPlaying(bool playing);

    /// The collection's number of songs, and how many of them have been asked for.
    [[nodiscard]] qint64 count() const { return count_; }
    [[nodiscard]] qint64 currentCount() const { return currentCount_; }

private:
    void requestOnlineMediaItems(bool more);
    void onComplete(const OnCompleteParam& answer);
    void onCompleteMore(const OnCompleteParam& answer);
    void playplayOnlineItemChange();

    [[nodiscard]] bool isDailyRecommendation() const;
    [[nodiscard]] OnlineMediaItemList readPage(const OnCompleteParam& answer);
    void enqueue(const OnlineMediaItemList& page);
    void refuse(const QString& message);

    OnlineItemPtr nowPlayingItem_;
    bool isPlaying_ = false;
    qint64 count_ = 0;
    qint64 currentCount_ = 0;
    zv::Latest request_;
};
