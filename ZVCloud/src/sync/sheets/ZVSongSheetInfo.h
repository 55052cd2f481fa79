#pragma once

#include "dbmgr/records/CPlayListInfo.h"

#include <QJsonValue>
#include <QList>

#include <optional>

// The records of the song-sheet service. Their parsers give nothing for a value that is not a dictionary.

/// A tag for song sheets, or a group of tags.
struct ZVSongSheetTag {
    qint64 id = 0;
    QString name = {};
    QList<ZVSongSheetTag> subTagList = {};

    [[nodiscard]] static std::optional<ZVSongSheetTag> parseFromDictionary(const QJsonValue& value);
};

/// A song list of the service, as its maker or a collector sees it.
struct ZVSongSheetInfo {
    qint64 id = 0; ///< The service's id.
    QString name = {};
    QString desc = {};
    QString smallIconUrl = {};
    QList<ZVSongSheetTag> taglist = {};
    qint64 owner_id = 0; ///< The user who made or collected it.
    qint64 play_total = 0;
    qint64 share_total = 0;
    qint64 song_total = 0;
    // When it is one of the user's own lists:
    zvsync::PlaylistType playlistType = zvsync::PlaylistType::None;
    qint64 playlist_id = 0;

    /// An entry of the sheets that a user collected.
    [[nodiscard]] static std::optional<ZVSongSheetInfo> parseFromDictionary(const QJsonValue& value);
    /// An entry of the sheets that a user made.
    [[nodiscard]] static std::optional<ZVSongSheetInfo> parseFromCreateDictionary(const QJsonValue& value);

    /// The same sheet without its play and share counts.
    [[nodiscard]] ZVSongSheetInfo copy() const;
};

/// Somebody who collected a sheet.
struct ZVSongSheetUser {
    enum class Gender { Unknown = 0, Male = 1, Female = 2 };

    qint64 id = 0;
    QString name = {};
    QString nickName = {};
    QString headUrl = {};
    Gender gender = Gender::Unknown;

    [[nodiscard]] static std::optional<ZVSongSheetUser> parseFromDictionary(const QJsonValue& value);

    /// The same user without the gender.
    [[nodiscard]] ZVSongSheetUser copy() const { return {id, name, nickName, headUrl}; }
};
