#pragma once

#include <QJsonObject>
#include <QString>

/// What a catalogue request asks for; also the kind under which its reply is cached.
enum class CatalogueKind {
    None = 0,
    Recommend = 1,
    RecommendNew = 2,
    RecommendSections = 3,
    TagList = 4,
    TagSonglist = 5,
    MusicLib = 6,
    SubList = 7,
    ArtistMusic = 8,
    AlbumMusic = 9,
    ArtistAlbums = 10,
    ArtistMv = 11,
    Radio = 12,
    SearchAll = 13,
    SearchTips = 15,
    Detail = 16,
    SongsDetail = 17,
    TraverseSonglists = 18,
    Zone = 19,
    MoreSonglist = 20,
    MorePersonality = 21,
    DailyRecommend = 22,
    AnchorRadio = 23,
};

/// One catalogue request.
struct MusicLibReqPara {
    CatalogueKind type = CatalogueKind::None;
    qint64 persistentId = 0;
    QString sig = {};
    QString digest = {};
    /// The names by which the page was reached.
    QString libPath = {};
    QString kset = {};
    int start = 0;
    int count = 0;
    /// Further parameters, such as "format".
    QJsonObject reqDict = {};
    QString data = {};
    /// When the load began, in seconds since 1970.
    qint64 sTime = 0;
};

enum class LyricSearchType { LineTimed = 0, WordTimed = 1, ById = 2, Candidates = 3 };

/// One lyric or picture load.
struct LrcOrPicLoadReq {
    QString title = {};
    QString artist = {};
    /// In seconds.
    qint64 duration = 0;
    QString album = {};
    /// The local file that the result goes to.
    QString path = {};
    QString uniqueId = {};
    qint64 persistentId = 0;
    /// The song's item type; 0 and 3 are the listener's own files.
    int mediaType = 0;
    int tagSource = 0;
    /// The stage of a picture load: 0 asks for the address, 1 fetches the picture.
    int requestType = 0;
    qint64 sTime = 0;
    LyricSearchType type = LyricSearchType::LineTimed;
    bool isSearch = false;
    /// The lyric's id, for LyricSearchType::ById.
    qint64 exactLyricPid = 0;
    bool isFromDownload = false;
};

/// One page of anchor-radio categories or programmes.
struct AnchorRadioReq {
    qint64 persistentId = 0;
    int pn = 0;
    int rn = 0;
    /// "format", "parentId" and "sort".
    QJsonObject reqDict = {};
};

struct SongsDetailedInfoReq {
    /// Song ids, joined by commas.
    QString ids;
};
