/*
 * Builds tags, sheets and users from the JSON objects of the server's answers. Each parser answers
 * nullopt for a value that is not an object and otherwise reads field by field through the shared
 * getters. Sheets arrive in two layouts with different key names, so each has its own parser, and
 * a caller must pick the one that fits the answer.
 */
#include "sync/sheets/ZVSongSheetInfo.h"

#include "comm/coding/UrlCoding.h"
#include "comm/json/DictionaryGetters.h"
#include "sync/cloud/SyncProtocol.h"

namespace {

ZVSongSheetTag plainTag(const QJsonObject& entry)
{
    return {longLongValueForKey(entry, "id"), stringValueForKey(entry, "name")};
}

} // namespace

// Goes one level deep: sub-tags are read by plainTag, so a "bq" inside a sub-tag is ignored.
// Entries of "bq" that are not objects are skipped without failing the tag.
std::optional<ZVSongSheetTag> ZVSongSheetTag::parseFromDictionary(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    ZVSongSheetTag tag = plainTag(value.toObject());
    for (const QJsonValueConstRef subTag : arrayForKey(value.toObject(), "bq")) {
        if (subTag.isObject())
            tag.subTagList.append(plainTag(subTag.toObject()));
    }
    return tag;
}

// This layout has a song count but neither a share count nor a type, so those keep their defaults.
std::optional<ZVSongSheetInfo> ZVSongSheetInfo::parseFromDictionary(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject entry = value.toObject();
    return ZVSongSheetInfo{.id = longLongValueForKey(entry, "id"),
                           .name = stringValueForKey(entry, "name"),
                           .desc = stringValueForKey(entry, "desc"),
                           .smallIconUrl = stringValueForKey(entry, "pic"),
                           .play_total = longLongValueForKey(entry, "play_total"),
                           .song_total = longLongValueForKey(entry, "total")};
}

// Here the name is under "title" and the description under "info". There is no song count, so
// song_total keeps its default.
std::optional<ZVSongSheetInfo> ZVSongSheetInfo::parseFromCreateDictionary(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject entry = value.toObject();
    // Order is turned into None below; any other type is kept as playlistTypeOfWord gives it.
    const auto type = zvsync::playlistTypeOfWord(stringValueForKey(entry, "type"));
    return ZVSongSheetInfo{.id = longLongValueForKey(entry, "id"),
                           .name = stringValueForKey(entry, "title"),
                           .desc = stringValueForKey(entry, "info"),
                           .smallIconUrl = stringValueForKey(entry, "pic"),
                           .play_total = longLongValueForKey(entry, "playnum"),
                           .share_total = longLongValueForKey(entry, "sharenum"),
                           .playlistType = type == zvsync::PlaylistType::Order ? zvsync::PlaylistType::None : type};
}

// Drops the play and share counts but keeps song_total.
ZVSongSheetInfo ZVSongSheetInfo::copy() const
{
    ZVSongSheetInfo sheet = *this;
    sheet.play_total = sheet.share_total = 0;
    return sheet;
}

std::optional<ZVSongSheetUser> ZVSongSheetUser::parseFromDictionary(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject entry = value.toObject();
    // The nickname comes URL-encoded, so "A%20B" is meant to read "A B". If it cannot be decoded
    // it is used as received. The plain name is not decoded.
    const QString nick = stringValueForKey(entry, "nick");
    // Values other than Male and Female end up as Unknown below, so no unlisted number gets into
    // the user.
    const auto gender = Gender(intValueForKey(entry, "sex"));
    return ZVSongSheetUser{.id = longLongValueForKey(entry, "id"),
                           .name = stringValueForKey(entry, "name"),
                           .nickName = UrlUnescapeUtf8(nick).value_or(nick),
                           .headUrl = stringValueForKey(entry, "pic"),
                           .gender = gender == Gender::Male || gender == Gender::Female ? gender : Gender::Unknown};
}
