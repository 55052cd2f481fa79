#pragma once

#include "platform/image/LargestPicture.h"

#include <QtGlobal>

/// The largest reply of each kind that is read. A reply is kept whole in memory and then parsed, so a service that is
/// wrong or hostile could otherwise exhaust the machine. Each limit is above the longest reply that the service sends
/// for its purpose: several times above it where that reply is small, by the margin given beside it where it is large.
/// A longer one is refused before more of it arrives, and fails like a corrupt one.
namespace zv::limits {

/// A catalogue page: a section of a few hundred items, or every song of a list, at well under 1 KB an item.
constexpr qint64 kCataloguePage = qint64(4) << 20;
/// A search page of 300 rows of well under 1 KB each, the suggestions for a keyword, the next songs of a station: three
/// times a page of the longest rows. Search replies are read as a whole, on the thread that shows them, and so are
/// held below the default for other replies.
constexpr qint64 kSearchPage = qint64(768) << 10;
/// The banners of the front page, of which the carousel shows a few dozen at most.
constexpr qint64 kBannerList = qint64(256) << 10;
/// A lyric, as text once inflated and as its reply arrives. The reply is the text compressed behind a short head, so
/// one that brings a text that fits is shorter than the text, unless that were random bytes, which no lyric is. The
/// word-timed lyric of a long song, its words' times included, is some 10 KB of text, a tenth of the limit.
constexpr qint64 kLyric = 100'000;
/// A cover, banner or artist picture of a few thousand pixels a side: the one limit of the image loader too.
constexpr qint64 kPicture = zv::kLargestPicture;
/// A play address or a song's details: a few lines.
constexpr qint64 kSongDetails = qint64(64) << 10;
/// The service's configuration: an INI file or a property list of a few sections.
constexpr qint64 kConfiguration = qint64(256) << 10;
/// A sign-in, a code, the user's information, the rights of a page of songs.
constexpr qint64 kAccountReply = qint64(256) << 10;
/// Every list of an account with its songs, compressed as the service sends them. An account filled to what the service
/// lets it hold, some 440,000 songs in 200 lists, is 71 MB of text that compresses to some 20 MB; a listener's few
/// lists of a few dozen songs come to a few kilobytes. The limit is only 1.6 times the fullest reply, since such a
/// reply is read as text of some three and a half times its length.
constexpr qint64 kSyncReply = qint64(32) << 20;
/// The text that a sync reply inflates to. The fullest account's 71 MB fit in it nearly twice, and it stops a reply
/// that inflates a thousandfold, as a compressed run of one byte does, from filling the memory on its way to being
/// read.
constexpr qint64 kSyncText = qint64(128) << 20;
/// Song files are written to disk as they arrive, and so may be of any length.
constexpr qint64 kSongFile = 0;

} // namespace zv::limits
