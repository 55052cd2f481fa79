#pragma once

#include "catalogue/items/SectionItemInfo.h"
#include "catalogue/song/MediaItemInfo.h"

#include <QByteArray>

#include <optional>

class QJsonObject;

/// One page of search results.
struct SearchResults {
    int hitCount = 0; ///< matches over all pages
    OnlineItemList items;
};

/// One batch of a radio station's songs.
struct RadioSongBatch {
    MediaItemList songs;
    qint64 offset = 0; ///< where the next batch starts
    qint64 fid = 0;    ///< the station's list id
};

/// The suggestions for a keyword.
struct SearchTips {
    int hitCount = 0;
    QStringList words;
};

/// Turns the replies that `OnlineDataSource` delivers into records. Keeps nothing and runs on the caller's thread.
class OnlineDataParser {
public:
    /// The longest lists of the service hold a few thousand songs. Items past this many in one section or result are
    /// dropped, so that a reply of a hundred thousand cannot hold up the page that shows it.
    static constexpr qsizetype kMostItemsOfASection = 10'000;

    OnlineDataParser() = delete;

    /// The sections of a catalogue page, without incomplete items and empty sections; nothing when the reply is not
    /// XML. A leading "sig=" line is skipped.
    [[nodiscard]] static std::optional<SectionItemList> parseVaredMusicLib(const QByteArray& reply);

    /// Every item of one kind, complete or not, in the labelled section of a cached catalogue file.
    [[nodiscard]] static OnlineItemList parseVaredMusicPath(const QString& path, const QString& sectionLabel,
                                                            OnlineItemType type);

    /// The songs, videos, song lists, albums or artists of a search reply; nothing when it cannot be read as JSON even
    /// after repair.
    /// Keeps at most `most` items, the rows that the asking page shows.
    [[nodiscard]] static std::optional<SearchResults> parseSrhJSonToArr(OnlineItemType type, const QByteArray& json,
                                                                        qsizetype most = kMostItemsOfASection);

    /// Nothing unless the reply reports success; a successful batch may still hold no songs.
    [[nodiscard]] static std::optional<RadioSongBatch> parseRadioList(const QByteArray& reply);

    [[nodiscard]] static SearchTips parseSearchTipsWith(const QByteArray& reply);

    /// The banner section of a dictionary whose "list" holds the banners.
    [[nodiscard]] static SectionItemInfo parseDataFromJSON(const QJsonObject& dict);

    [[nodiscard]] static QString stringByRemovingControlCharacters(const QString& text);
};
