/*
 * Reduces a shareable object to its kind, id, name and cover, and builds from these the page
 * address, the post's text and the cover's address. The kind and the route together decide whether
 * there is a link, and the text in turn depends on the link.
 */
#include "app/songs/share/ShareObject.h"

#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/ServiceSettings.h"

namespace zv::share {
namespace {

enum class Kind { None, Song, Album, SongList, SongSheet };

struct Subject {
    Kind kind = Kind::None;
    qint64 id = 0;
    QString name;
    QString cover;
};

Subject subjectOf(const ShareObject& object)
{
    if (const auto* sheet = std::get_if<ZVSongSheetInfo>(&object))
        return {Kind::SongSheet, sheet->id, "歌单:《" + sheet->name + "》", sheet->smallIconUrl};

    // The variant holds one of two types, so after the sheet only an item is left. A null item, or
    // one of another type, gives Kind::None and with it an empty link.
    const OnlineItemInfo* item = std::get<OnlineItemPtr>(object).get();
    if (!item)
        return {};
    if (dynamic_cast<const OnlineMediaItemInfo*>(item))
        return {Kind::Song, item->persistentId(), "单曲: " + item->artist() + " -《" + item->title() + "》"};

    const QString cover = item->smallImageUrl.isEmpty() ? item->imageUrl : item->smallImageUrl;
    if (dynamic_cast<const OnlineAlbumItemInfo*>(item))
        return {Kind::Album, item->persistentId(), "专辑:《" + item->title() + "》", cover};
    if (dynamic_cast<const OnlineSonglistItemInfo*>(item))
        return {Kind::SongList, item->persistentId(), "歌单:《" + item->title() + "》", cover};
    return {};
}

} // namespace

QString link(const ShareObject& object, Route route, const QString& channel)
{
    const Subject subject = subjectOf(object);
    // The id is printed unsigned, so a negative one becomes a large number: -1 reads
    // 18446744073709551615.
    const QString id = QString::number(static_cast<quint64>(subject.id));
    const bool isDirect = route == Route::Direct;
    if (subject.kind == Kind::Song)
        return serviceAddress(isDirect ? "web" : "mobile") + "yinyue/" + id + "?f=mac&t=" + channel;
    // The direct route has links for songs and song sheets only; albums and song lists need the
    // picker.
    if (subject.kind == Kind::None || (isDirect && subject.kind != Kind::SongSheet))
        return {};

    const QString site = serviceAddress(!isDirect && channel == kCopyChannel ? "mobileHttp" : "mobile");
    // A song list with id 42, copied from the picker, ends in "?pid=42&from=mac&t=usercopy".
    return site + (subject.kind == Kind::Album ? "?albumid=" : "?pid=") + id + "&from=mac&t=" + channel;
}

QString message(const ShareObject& object, Route route, const QString& channel)
{
    const QString address = link(object, route, channel);
    if (address.isEmpty())
        return {};
    return "#Zeva音乐Mac版# 分享" + subjectOf(object).name + address + " （分享自@Zeva音乐)";
}

QString coverAddress(const ShareObject& object)
{
    return subjectOf(object).cover;
}

} // namespace zv::share
