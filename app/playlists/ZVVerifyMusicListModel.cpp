/*
 * Turns the JSON reply of the sensitive-word check into plain structs, field by field, and leaves
 * it to the caller to judge the findings.
 */
#include "app/playlists/ZVVerifyMusicListModel.h"

#include "comm/json/DictionaryGetters.h"

ZVVerifyMusicListModel ZVVerifyMusicListModel::fromDictionary(const QJsonObject& reply)
{
    ZVVerifyMusicListModel model{.result = zv_stringValueForKey(reply, "result"),
                                 .msg = zv_stringValueForKey(reply, "msg"),
                                 .playlistid = zv_longLongValueForKey(reply, "playlistid")};
    for (const QJsonValue element : zv_arrayValueForKey(reply, "list")) {
        // Anything but an object is passed over, so the list can be shorter than the reply's: a
        // string and two objects give two findings.
        if (!element.isObject())
            continue;
        const QJsonObject finding = element.toObject();
        model.list.append({.content = zv_stringValueForKey(finding, "content"),
                           .issensitive = zv_boolValueForKey(finding, "issensitive"),
                           .keywordlist = zv_arrayValueForKey(finding, "keywordlist"),
                           .type = zv_stringValueForKey(finding, "type")});
    }
    return model;
}
