/*
 * Picks the title from constant literals that pass through no translation, so a list of a given
 * kind is titled alike whatever the interface language; QString decodes the literals as UTF-8.
 */
#include "dbmgr/records/CPlayListInfo.h"

namespace zvsync {

QString fixedTitle(PlaylistType type)
{
    switch (type) {
    case PlaylistType::Default:
        return "默认列表";
    case PlaylistType::Recent:
        return "最近播放";
    case PlaylistType::Favorite:
        return "我喜欢听";
    case PlaylistType::Radio:
        return "我的电台";
    case PlaylistType::LocalMusic:
        return "本地歌曲";
    case PlaylistType::PCDefault:
        return "PC默认列表";
    case PlaylistType::StoredTemp:
        return "@#$TEMP@#$";
    default:
        return {};
    }
}

} // namespace zvsync
