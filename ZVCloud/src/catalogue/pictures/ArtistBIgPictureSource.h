#pragma once

#include "catalogue/pictures/BigPictureRecords.h"
#include "platform/Shared.h"

#include <QObject>

#include <chrono>

/// Fetches up to five large pictures of an artist and reuses them for a week. It works on one request at a time, and of
/// those that wait only the newest stays, since the listener has moved past the others. Main thread only.
class ArtistBIgPictureSource : public QObject {
public:
    enum class Result { Queued = 0, AlreadyRequested = -1, NoArtist = -2 };

    static ArtistBIgPictureSource& instance() { return zv::shared<ArtistBIgPictureSource>(); }

    /// A request that is displaced while it waits is never answered.
    Result requestPicture(const QString& artist, const MediaItemPtr& mediaItem, bool ridPreferred, int tagSource,
                          zv::Callback<ArtistBIgPictureParam> completion);

    [[nodiscard]] static std::chrono::seconds expireTimeOfEntityType(BigPicType) { return std::chrono::weeks(1); }
    [[nodiscard]] static BigPicType BigPicTypeByString(const QString& source);
    /// The name under which the picture at an address is kept.
    [[nodiscard]] static QString MD5FileName(const QString& url);

private:
    using Code = ArtistBIgPictureParam::Code;

    void tryStartTaskQueue();
    void onInfoComplete(const OnCompleteParam& reply);
    void fetchNextPicture();
    void onPictureComplete(const OnCompleteParam& reply);
    void answer(Code code, std::optional<OnCompleteParam> reply, QStringList files = {}) const;
    void finishTask();

    std::optional<ArtistBigPictureDownloadTask> curTask_;
    std::optional<ArtistBigPictureDownloadTask> waitingTask_;
    BigPicAristEntity artistPictureInfo_;
    qsizetype urlIndex_ = 0;
    /// Whether any picture of the list arrived; without one there is nothing to show.
    bool anySaved_ = false;
};
