#pragma once

#include "comm/cache/LyricReply.h"
#include "comm/request/OnCompleteParam.h"
#include "comm/request/RequestRecords.h"

#include <functional>

/// Unpacks the reply of a ZVRequest and keeps catalogue replies on disk for six hours.
class ZVCache {
public:
    /// The form of a reply. All but the first three are filed as they come.
    enum class DataType { Signed = 1, Picture = 2, Lyric = 3, Search = 6, Plain = 7, PlainCatalogue = 8 };

    /// What tells one cached reply from another.
    struct Key {
        CatalogueKind type = CatalogueKind::None;
        QJsonObject reqDict = {};
        /// Any text: what cannot stand in a file name is escaped.
        QString digest = {};
        qint64 persistentId = 0;
        int start = 0;
        int count = 0;
    };

    /// Says whether an unpacked reply is sound. Plain replies have no framing that would show damage.
    using Check = std::function<bool(const QByteArray&)>;

    static QString cacheFileWithType(const Key& key);

    /// True when the key's file is fresh and the network reachable; otherwise the file is removed.
    [[nodiscard]] static bool isExistCacheFile(const Key& key);

    /// A cache that files the reply at `completePath`. A reply that `check` refuses is a failure and is not filed.
    static ZVCache createCacheType(DataType dataType, const QString& completePath, Check check = {});
    static ZVCache createPicCache() { return createCacheType(DataType::Picture, {}); }
    static ZVCache createLrcCache() { return createCacheType(DataType::Lyric, {}); }

    /// Unpacks and files the reply. A damaged one gives an error and no file; "TP=none", a list of lyrics and an empty
    /// lyric or picture give neither data nor error.
    [[nodiscard]] OnCompleteParam downloadComplete(const QByteArray& reply);

    /// Known once a lyric reply is complete.
    LyricTiming lyricType() const { return lyricType_; }

private:
    ZVCache() = default;

    OnCompleteParam unpackLyric(const QByteArray& reply);
    OnCompleteParam file(const QByteArray& content) const;

    DataType dataType_ = DataType::Plain;
    QString completePath_;
    Check check_;
    LyricTiming lyricType_ = LyricTiming::Line;
};
