#pragma once

#include "catalogue/song/MediaQuality.h"
#include "catalogue/source/LoadParameters.h"
#include "comm/request/OnCompleteParam.h"
#include "platform/Callback.h"
#include "platform/Shared.h"

/// Where the application loads everything from the service's catalogue. Call it on the main thread; each load answers
/// once, there and later than the call, from a fresh cached reply or else from the network. Replies come as bytes, for
/// `OnlineDataParser`.
class OnlineDataSource {
public:
    using Completion = zv::Callback<OnCompleteParam>;
    /// Hears an http or https address, or the empty text when the service gave none.
    using AddressCompletion = zv::Callback<QString>;

    /// The rows of one page of search results.
    static constexpr int kSearchPageRows = 300;

    static OnlineDataSource& instance() { return zv::shared<OnlineDataSource>(); }

    /// A catalogue page; cached. The answer carries the load's id and the cache file's path.
    void loadMusicLibWithPara(const MusicLibLoadPara& para, Completion completion);
    /// The daily recommendation; never cached.
    void getRecDayMusicPara(const MusicLibLoadPara& para, Completion completion);
    /// The JSON details of an album, an artist or a song list; cached.
    void getDetailedInfoPara(const DetailedInfoReq& para, Completion completion);
    /// A JSON page of anchor-radio categories or stations; cached. The answer carries the load's id.
    void getAnchorRadioMusicPara(const AnchorRadioReq& para, Completion completion);

    /// Up to 300 search results, or a single one. Cached by keyword and `persistentId` alone, so searches that differ
    /// in anything else need ids of their own.
    void loadNewSearchDataWithPara(const SearchLoadPara& para, Completion completion, qint64 persistentId,
                                   bool requestSingleResult);
    void loadSearchTipsWithKeyword(const SearchTipsReqPara& para, Completion completion);
    void requestRadio(const RadioRequestParameter& para, Completion completion);

    /// Makes sure that the lyric is in a file. The answer's data is that file's path in UTF-8: `para.path`, or the same
    /// with the extension "lrc". It is empty when the song has no lyric.
    void requestLrc(const LrcOrPicLoadReq& para, Completion completion);
    /// The same for the song's picture, at `para.path`.
    void requestPictureWithArtist(const LrcOrPicLoadReq& para, Completion completion);

    /// The current address of a song's audio. Answers to several requests come in any order. An item that is neither
    /// a song nor a radio item is never answered.
    void getOnlineItemDownloadUrl(const OnlineItemInfo& item, SongRequestType type, AudioQuality musicQuality,
                                  AddressCompletion completion);
};
