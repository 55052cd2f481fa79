#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

/// How an address maps to a cache file, and for how long that file answers.
struct ZVUrlCacheRule {
    /// Answer from the cache, when it can, without sending.
    bool firstTryLoadCache = false;
    /// Zero or less never expires.
    std::chrono::seconds cacheFileExpireTime{-1};
    /// Set by ZVNetRequestBase to the address of each request.
    QString urlstr = {};
    /// Query pieces that begin with one of these do not count for the name.
    QStringList excludeQueryParas = {};
    /// When set, even to nothing, only query pieces that begin with one of these count.
    std::optional<QStringList> explicitQueryParas = {};
    /// When set, decides whether a file that was read may be used.
    std::function<bool(const QString& path, const QByteArray& data)> cacheFileCheckDelegate = {};

    /// The path of the cache file; empty without an address.
    QString makeCacheFileName() const { return makeCacheFileNameForUrl(urlstr); }
    QString makeCacheFileNameForUrl(const QString& url) const;

    static ZVUrlCacheRule counting(QStringList prefixes) { return {.explicitQueryParas = std::move(prefixes)}; }

    // clang-format off
    static auto cacheRuleForLirvo_HomePage()                           { return counting({}); }
    static auto cacheRuleForLirvo_Region_HotWorkList()                 { return counting({"region="}); }
    static auto cacheRuleForLirvo_SelectSong_RecommandSonglist()       { return counting({"page=", "pagesize="}); }
    static auto cacheRuleForLirvo_SelectSong_Topiclist()       { return counting({"page=", "pagesize=", "platform="}); }
    static auto cacheRuleForLirvo_SelectSong_Topic_Songlist()          { return counting({"tId=", "platform="}); }
    static auto cacheRuleForLirvo_SelectSong_Topic_Song_WorkRanklist() { return counting({"rid=", "page=", "pagesize"}); }
    static auto cacheRuleForLirvo_SelectSong_ArtistRegionlist()        { return counting({"type=", "id="}); }
    static auto cacheRuleForLirvo_SelectSong_Artistlist()              { return counting({"type=", "id=", "digest="}); }
    static auto cacheRuleForLirvo_SelectSong_Artist_Songlist() { return counting({"type=", "id=", "pn=", "rn="}); }
    static auto cacheRuleForLirvo_SelectSong_Artist_HotWork()  { return counting({"artid=", "page=", "pagesize="}); }
    static auto cacheRuleForMyArtist()               { return counting({"uid=", "digest=", "type=", "start=", "count="}); }
    static auto cacheRuleForRecArtist()              { return counting({"uid=", "type=", "devid=", "num="}); }
    static auto cacheRuleForArtistPosterImage()      { return counting({"songId=", "song=", "artist="}); }
    static auto cacheRuleForFreindsSinaWeiboExpire() { return counting({"uid="}); }
    // clang-format on
};
