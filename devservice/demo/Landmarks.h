#pragma once

#include <QtGlobal>

/// The places in the demo catalogue that never move, for tests and for seeds that refer to it.
namespace devservice::landmark {

/// Ids count up from these without gaps.
constexpr qint64 kFirstSong = 100'001;
constexpr qint64 kFirstAlbum = 20'001;
constexpr qint64 kFirstArtist = 1'001;
constexpr qint64 kFirstSongList = 50'001;
constexpr qint64 kFirstBoard = 301;
constexpr qint64 kFirstStation = 7'001;

/// The first twelve songs make up the first album. They share the shortest tune, and are free, offered in every
/// quality and timed word by word unless their name says otherwise.
constexpr qint64 kLosslessSong = kFirstSong;
constexpr qint64 kHighQualitySong = kFirstSong + 1;     ///< Up to 320 kbit/s MP3.
constexpr qint64 kStandardQualitySong = kFirstSong + 2; ///< Up to 128 kbit/s MP3.
constexpr qint64 kLowQualitySong = kFirstSong + 3;      ///< 48 kbit/s AAC only.
constexpr qint64 kWordTimedSong = kFirstSong;
constexpr qint64 kLineTimedSong = kFirstSong + 4;
constexpr qint64 kUntimedLyricSong = kFirstSong + 5;
constexpr qint64 kNoLyricSong = kFirstSong + 6;
constexpr qint64 kLongLinesSong = kFirstSong + 7;
constexpr qint64 kRefusedSong = kFirstSong + 8;       ///< Withheld for copyright.
constexpr qint64 kPackageSong = kFirstSong + 9;       ///< Paid, and part of the music package.
constexpr qint64 kPurchaseSong = kFirstSong + 10;     ///< Paid, and not part of it. The demo account has bought it.
constexpr qint64 kPaidDownloadSong = kFirstSong + 11; ///< Free to play; the download is part of the package.

constexpr qint64 kSamplerAlbum = kFirstAlbum;
constexpr qint64 kProlificArtist = kFirstArtist;        ///< Over 200 songs on over 50 albums.
constexpr qint64 kLongSongList = kFirstSongList;        ///< Over 1,000 songs.
constexpr qint64 kFreeSongList = kFirstSongList + 1;    ///< 45 songs, none paid or refused.
constexpr qint64 kPaidSongList = kFirstSongList + 2;    ///< Paid songs only.
constexpr qint64 kRefusedSongList = kFirstSongList + 3; ///< Refused songs only.
constexpr qint64 kLargeCategory = 111;                  ///< 华语, with over 200 lists.
constexpr qint64 kSpecialZone = 901;

} // namespace devservice::landmark
