#pragma once

#include <QtGlobal>

/// The largest reply of each kind that is read. A reply is kept whole in memory and then parsed, so a service that is
/// wrong or hostile could otherwise exhaust the machine. Each limit is several times the largest reply that the
/// service sends for its purpose; a longer one is refused before more of it arrives, and fails like a corrupt one.
namespace zv::limits {

/// A catalogue page: a section of a few hundred items, or every song of a list, at well under 1 KB an item.
constexpr qint64 kCataloguePage = qint64(4) << 20;
/// A search page of 300 rows of well under 1 KB each, the suggestions for a keyword, the next songs of a station.
/// Search replies are read as a whole, on the thread that shows them.
constexpr qint64 kSearchPage = qint64(1) << 20;
/// The banners of the front page, of which the carousel shows a few dozen at most.
constexpr qint64 kBannerList = qint64(256) << 10;
/// The timed lines of a long song, with their words' times, compressed.
constexpr qint64 kLyric = qint64(1) << 20;
/// A cover, banner or artist picture of a few thousand pixels a side.
constexpr qint64 kPicture = qint64(8) << 20;
/// A play address or a song's details: a few lines.
constexpr qint64 kSongDetails = qint64(64) << 10;
/// The service's configuration: an INI file or a property list of a few sections.
constexpr qint64 kConfiguration = qint64(256) << 10;
/// A sign-in, a code, the user's information, the rights of a page of songs.
constexpr qint64 kAccountReply = qint64(256) << 10;
/// Every list of an account with its songs: a thousand lists of a thousand songs would not fill it.
constexpr qint64 kSyncReply = qint64(32) << 20;
/// Song files are written to disk as they arrive, and so may be of any length.
constexpr qint64 kSongFile = 0;

} // namespace zv::limits
