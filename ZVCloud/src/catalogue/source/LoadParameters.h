#pragma once

#include "catalogue/items/OnlineItemInfo.h"
#include "comm/request/RequestRecords.h"

// What callers of OnlineDataSource fill in. The records of lyric, picture and anchor-radio loads are those of the
// request layer. Times named `sTime` are the start of the load in seconds since 1970, or 0.

/// One load of a catalogue page.
struct MusicLibLoadPara {
    CatalogueKind type = CatalogueKind::None;
    qint64 persistentId = 0; ///< the node: a list, artist, album, tag, ...
    QString digest = {};
    QString libPath = {}; ///< the names by which the page was reached
    int start = 0;
    int count = 0; ///< 0 asks for all rows
    QString kset = {};
    bool forced = false; ///< ask the service even when a cached reply exists
    QJsonObject reqDict = {};
    QString data = {}; ///< the caller's own; it is not sent
    qint64 sTime = 0;
};

/// One search.
struct SearchLoadPara {
    QString keyword = {};
    int start = 0;
    int count = 0;
    OnlineItemType srhItemType = OnlineItemType::None; ///< songs, videos, song lists, albums or artists
    qint64 sTime = 0;
};

/// A search as its request holds it, which is all that the caller said.
using SearchReqPara = SearchLoadPara;

/// One request for search suggestions.
struct SearchTipsReqPara {
    QString keyword;
};

enum class DetailedType { None = 0, Album = 1, Artist = 2, Songlist = 3 };

/// One request for the details of an album, an artist or a song list.
struct DetailedInfoReq {
    qint64 persistentId = 0;
    DetailedType detailedType = DetailedType::None;
};

enum class RadioRequestType { None = 0, SongList = 2 };

/// One batch of a radio station's songs.
struct RadioRequestParameter {
    RadioRequestType type = RadioRequestType::None;
    qint64 radioId = 0;
    QString radioName = {};
    bool favored = false;
    qint64 start = 0; ///< the offset that the previous batch answered
    qint64 count = 0; ///< not sent: the size of a batch is fixed
    qint64 sTime = 0;
};

/// Why a song's address is asked for.
enum class SongRequestType { Download = 1, Play = 2, PlayRadio = 3 };
