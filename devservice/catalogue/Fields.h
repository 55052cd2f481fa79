#pragma once

#include "devservice/demo/Catalogue.h"
#include "devservice/frame/Query.h"

#include <QJsonObject>

/// What several kinds of reply say about a record in the same words.
namespace devservice {

/// A digest tells what kind of thing an id names. The client hands it back when it asks for that thing's content.
namespace digest {
constexpr int kBoard = 1;
constexpr int kBoardTab = 2;
constexpr int kArtist = 4;
constexpr int kNode = 5;
constexpr int kSongList = 8;
constexpr int kStation = 9;
constexpr int kAlbum = 13;
} // namespace digest

/// The ids of the pages that are no record of the catalogue. The client knows the first three by heart.
namespace node {
constexpr qint64 kBoards = 2;
constexpr qint64 kArtists = 4;
constexpr qint64 kStations = 87'235;
constexpr qint64 kNewAlbums = 601;
constexpr qint64 kDaily = 602;
} // namespace node

constexpr char kEveryRegion[] = "FFFFFF";

/// The square picture of anything with an id. `base` is the service's address, or empty for a relative path.
[[nodiscard]] QString coverAddress(const QString& base, qint64 id);
[[nodiscard]] QString smallCoverAddress(const QString& base, qint64 id);
[[nodiscard]] QString bannerAddress(const QString& base, qint64 id);
/// One of an artist's large pictures, counted from 0.
[[nodiscard]] QString backdropAddress(const QString& base, qint64 artistId, int index);

/// "level:h,bitrate:128,format:mp3,size:1.20Mb" for each encoding on offer, best first, joined by ";".
[[nodiscard]] QString qualityText(const Song& song);
/// The attributes of a "music" element, which are also the keys of a daily recommendation.
[[nodiscard]] QJsonObject songFields(const Song& song);
/// The same object with its numbers written as texts, as the older endpoints send them.
[[nodiscard]] QJsonObject asTexts(QJsonObject object);

/// The song that a query names by "rid" or, as for a file of the listener's own, by "songname" and "artist".
/// Null when there is none.
[[nodiscard]] const Song* songAskedFor(const Query& query);
/// The most played first.
[[nodiscard]] Ids hottestLists(const Ids& lists);

} // namespace devservice
