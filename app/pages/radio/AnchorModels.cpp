/*
 * Translates anchor-radio JSON into categories and programme items, and builds the requests for
 * their pages. nextPage reads the page number of the list on show, and appendPage advances it once
 * a good reply is in, so a failed page is asked for again under the same number. Whether the
 * category is the overall list decides the format, the words used for sorting and whether a parent
 * id is sent.
 */
#include "app/pages/radio/AnchorModels.h"

#include "catalogue/items/CollectionItems.h"
#include "comm/json/DictionaryGetters.h"

namespace {

OnlineItemPtr programmeFrom(const QJsonObject& entry)
{
    auto album = std::make_shared<OnlineAlbumItemInfo>();
    album->setPersistentId(zv_longLongValueForKey(entry, "id"));
    album->setTitle(zv_stringValueForKey(entry, "name"));
    album->setArtist(zv_stringValueForKey(entry, "artist"));
    album->artistId = zv_longLongValueForKey(entry, "artistId");
    album->desc = zv_stringValueForKey(entry, "desc");
    album->imageUrl = zv_stringValueForKey(entry, "pic");
    album->musicCnt = zv_longLongValueForKey(entry, "musicCount");
    album->listenCnt = zv_longLongValueForKey(entry, "playCount");
    return album;
}

} // namespace

ZVAnchorRadioModel ZVAnchorRadioModel::anchorRadioWithDictionary(const QJsonObject& dictionary)
{
    return {.persistentId = zv_longLongValueForKey(dictionary, "id"),
            .type = zv_stringValueForKey(dictionary, "type"),
            .name = zv_stringValueForKey(dictionary, "name"),
            .desc = zv_stringValueForKey(dictionary, "desc"),
            .icon = zv_stringValueForKey(dictionary, "icon")};
}

QList<ZVAnchorRadioModel> ZVAnchorRadioModel::categoriesFrom(const QJsonObject& data)
{
    // This entry keeps a persistentId of 0, for which mdID gives 1.
    QList<ZVAnchorRadioModel> categories{{.type = "all", .name = "热门推荐"}};
    for (const QJsonValue entry : zv_arrayValueForKey(data, "list")) {
        if (entry.isObject())
            categories.append(anchorRadioWithDictionary(entry.toObject()));
    }
    return categories;
}

qint64 ZVAnchorRadioModel::mdID() const
{
    if (isOverallList() && persistentId == 0)
        return 1;
    // Joins digits instead of adding: id 12 with a name of 4 UTF-16 units gives 124. Id 1 with 12
    // units and id 11 with 2 both give 112. A result too long for qint64 becomes 0.
    return (QString::number(persistentId) + QString::number(name.size())).toLongLong();
}

void ProgrammeList::appendPage(const QJsonObject& data)
{
    // Without an "allFmList" object, `data` itself is read as the page.
    const QJsonObject page = zv_dictionaryValueForKey(data, "allFmList", data);
    // Advances even if the page holds no albums, which also makes hasPages true.
    ++pageNum;
    total = zv_longLongValueForKey(page, "total");
    for (const QJsonValue entry : zv_arrayValueForKey(page, "list")) {
        if (zv_stringValueForKey(entry.toObject(), "type") == u"album")
            items.append(programmeFrom(entry.toObject()));
    }
}

QString ZVAnchorSelectModel::sort() const
{
    if (anchorRadio.isOverallList())
        return isHot ? "hot" : "new";
    return isHot ? "1" : "2";
}

QString ZVAnchorSelectModel::format() const
{
    return anchorRadio.isOverallList() ? "all_fmlist" : "category_list";
}

AnchorRadioReq ZVAnchorSelectModel::nextPage() const
{
    QJsonObject query{{"format", format()}, {"sort", sort()}};
    // Type "x" with id 7 gives the parent "x.7".
    if (!anchorRadio.isOverallList())
        query["parentId"] = anchorRadio.type + u'.' + QString::number(anchorRadio.persistentId);
    return {.persistentId = anchorRadio.mdID(),
            .pn = (isHot ? hottest : newest).pageNum,
            .rn = ProgrammeList::kPageSize,
            .reqDict = query};
}
