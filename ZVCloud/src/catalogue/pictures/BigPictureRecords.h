#pragma once

#include "catalogue/song/MediaItemInfo.h"
#include "comm/request/OnCompleteParam.h"
#include "platform/Callback.h"

#include <QDateTime>
#include <QStringList>

/// One answer to a request for an artist's big pictures.
struct ArtistBIgPictureParam {
    enum class Code {
        Ready = 0,
        Failed = 2,        ///< the list could not be fetched, or names no usable picture
        NoPictures = 3,    ///< the list is empty
        PictureFailed = 4, ///< one picture is missing; `Ready` follows if any other arrives
    };

    QString artist;
    MediaItemPtr mediaItem;
    Code errCode = Code::Ready;
    std::optional<OnCompleteParam> onCompleteParam; ///< the reply that led to this answer; none for stored pictures
    QStringList files;                              ///< with `Ready`, the paths of the pictures
};

/// One request for an artist's big pictures.
struct ArtistBigPictureDownloadTask {
    QString artist;
    MediaItemPtr mediaItem;
    int tagSource = 0;
    zv::Callback<ArtistBIgPictureParam> completion;
    bool isRidPrefered = false; ///< ask by song id as well as by name

    [[nodiscard]] bool isEqual(const ArtistBigPictureDownloadTask& other) const
    {
        return artist == other.artist && mediaItem->isEqual(*other.mediaItem);
    }
};

/// What a set of big pictures shows.
enum class BigPicType { Artist = 0, Album = 1, Song = 2 };

/// One big picture: where it came from and its name in the big-picture folder.
struct BigPicPictureEntity {
    QString url;
    QString fileName;
};

/// The big pictures of one artist and song.
struct BigPicAristEntity {
    QString name = {};
    qint64 songId = 0;
    QDateTime downDate = {};
    BigPicType type = BigPicType::Artist;
    QList<BigPicPictureEntity> pictures = {};
};
