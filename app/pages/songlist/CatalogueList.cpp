/*
 * Puts song lists, collected sheets, albums, boards and the daily recommendation behind one set of
 * questions. The kind is settled in the constructor and decides the wording, the requests and how
 * a reply is read. The item beneath starts with what the caller knew, and takeDetails() fills it
 * in place, so title, cover and facts should be read again afterwards. A sheet is held as a song
 * list item but keeps a kind of its own.
 */
#include "app/pages/songlist/CatalogueList.h"

#include "app/pages/tiles/PlayableTile.h"
#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/PromotionItems.h"
#include "catalogue/source/CollectionLoads.h"
#include "comm/json/DictReader.h"
#include "comm/json/ZVCJSON.h"

namespace {

using Kind = CatalogueList::Kind;

constexpr char kSheetDigest[] = "8";

// dynamic_cast also accepts derived classes, so the first match in this order wins. A null item
// would give Other, but the methods of the class read the item unchecked and need a real one.
Kind kindOf(const OnlineItemInfo* item)
{
    if (dynamic_cast<const OnlineSonglistItemInfo*>(item))
        return Kind::Songlist;
    if (dynamic_cast<const OnlineAlbumItemInfo*>(item))
        return Kind::Album;
    if (dynamic_cast<const OnlineBillboardItemInfo*>(item))
        return Kind::Board;
    return dynamic_cast<const OnlineRecAdItemInfo*>(item) ? Kind::Daily : Kind::Other;
}

/// The text under a key, or `absent` when there is no such key.
QString textOf(const QJsonObject& details, const QString& key, const QString& absent)
{
    // The presence of the key decides, not its content: an empty value still replaces what was
    // known.
    return details.contains(key) ? DictValue(details.value(key)).StringValue() : absent;
}

qint64 numberOf(const QJsonObject& details, const QString& key, qint64 absent)
{
    return details.contains(key) ? DictValue(details.value(key)).LongLongValue() : absent;
}

} // namespace

// Relies on item_ being declared before kind_: members are initialised in that order, and kindOf()
// reads the item already moved in.
CatalogueList::CatalogueList(OnlineItemPtr item) : item_(std::move(item)), kind_(kindOf(item_.get())) {}

// The kind is set by hand, as kindOf() would see only an ordinary song list in the item made here.
CatalogueList::CatalogueList(const ZVSongSheetInfo& sheet)
    : item_(std::make_shared<OnlineSonglistItemInfo>()), kind_(Kind::Sheet)
{
    item_->setPersistentId(sheet.id);
    item_->setTitle(sheet.name);
    item_->desc = sheet.desc;
    item_->smallImageUrl = sheet.smallIconUrl;
    item_->digest = kSheetDigest;
}

ShareObject CatalogueList::getObjectInfo() const
{
    return kind_ == Kind::Sheet ? ShareObject(sheet()) : ShareObject(item_);
}

ZVSongSheetInfo CatalogueList::sheet() const
{
    // Takes coverUrl() rather than the small image, so a list that has only the large one is still
    // collected with a cover.
    return {.id = item_->persistentId(), .name = item_->title(), .desc = item_->desc, .smallIconUrl = coverUrl()};
}

QString CatalogueList::kindName() const
{
    switch (kind_) {
    case Kind::Album:
        return "专辑";
    case Kind::Board:
        return "排行榜";
    case Kind::Daily:
        return "推荐";
    // Song lists, sheets and anything unrecognised share this name.
    default:
        return "歌单";
    }
}

QString CatalogueList::title() const
{
    return kind_ == Kind::Daily ? "每日歌曲推荐" : item_->title();
}

QString CatalogueList::description() const
{
    if (kind_ == Kind::Daily)
        return "根据你的音乐口味生成，每天6:00更新";
    return kind_ == Kind::Album ? QString() : item_->desc;
}

QString CatalogueList::coverUrl() const
{
    // The condition covers both cases: the daily recommendation uses the large image regardless,
    // the others only when they have no small one.
    return kind_ == Kind::Daily || item_->smallImageUrl.isEmpty() ? item_->imageUrl : item_->smallImageUrl;
}

QStringList CatalogueList::facts(qint64 songCount) const
{
    QStringList facts;
    if (songCount > 0)
        facts.append(QStringLiteral("%1首歌曲").arg(songCount));
    // Goes by the class of the item, so a sheet passes the cast too; its count stays out unless it
    // is above 0.
    if (const auto* list = dynamic_cast<const OnlineSonglistItemInfo*>(item_.get()); list && list->listenCnt > 0)
        facts.append(zv::listenCountText(list->listenCnt) + "次播放");
    return facts;
}

bool CatalogueList::hasDetails() const
{
    return kind_ == Kind::Songlist || kind_ == Kind::Sheet || kind_ == Kind::Album;
}

DetailedInfoReq CatalogueList::detailRequest() const
{
    // Whatever is not an album is asked for as a song list, so this makes sense only when
    // hasDetails() is true.
    return {item_->persistentId(), kind_ == Kind::Album ? DetailedType::Album : DetailedType::Songlist};
}

bool CatalogueList::takeDetails(const QByteArray& reply)
{
    const QJsonValue root = objectFromDataByZVCJSON(reply);
    // An album's fields lie at the root, those of a song list one level down. If the root is no
    // object, the lookup gives an undefined value, which the next check turns away.
    const QJsonValue record = kind_ == Kind::Album ? root : root.toObject().value("sl_data");
    if (!record.isObject())
        return false;

    const QJsonObject details = record.toObject();
    // The large picture comes first, then the ordinary one, then the address already known.
    item_->smallImageUrl = textOf(details, "big_pic", textOf(details, "pic", item_->smallImageUrl));
    // A sheet takes only the picture and keeps the description it was collected with.
    if (kind_ == Kind::Sheet)
        return true;
    item_->desc = textOf(details, "desc", item_->desc);
    if (auto* album = dynamic_cast<OnlineAlbumItemInfo*>(item_.get())) {
        album->publish = textOf(details, "pulish", album->publish);
        album->setArtist(textOf(details, "artist", album->artist()));
    } else if (auto* list = dynamic_cast<OnlineSonglistItemInfo*>(item_.get())) {
        list->listenCnt = numberOf(details, "play_num", list->listenCnt);
        list->songnum = numberOf(details, "total", list->songnum);
    }
    return true;
}

MusicLibLoadPara CatalogueList::loadOfPage(int page) const
{
    MusicLibLoadPara load = zv::collectionLoad(*item_);
    // Page 3 starts at (3 - 1) * 100 = 200. The daily recommendation is not paged and keeps the
    // range that collectionLoad() gave it.
    if (kind_ != Kind::Daily) {
        load.start = (page - 1) * kSongsPerPage;
        load.count = kSongsPerPage;
    }
    return load;
}
