#include "catalogue/source/CollectionLoads.h"

#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/PromotionItems.h"
#include "comm/json/DictReader.h"
#include "comm/json/ZVCJSON.h"

namespace zv {

MusicLibLoadPara collectionLoad(const OnlineItemInfo& item)
{
    if (dynamic_cast<const OnlineSonglistItemInfo*>(&item))
        return {CatalogueKind::SubList, item.persistentId(), item.digest};
    if (dynamic_cast<const OnlineAlbumItemInfo*>(&item))
        return {CatalogueKind::AlbumMusic, item.persistentId(), item.digest};
    if (dynamic_cast<const OnlineRecAdItemInfo*>(&item))
        return {CatalogueKind::DailyRecommend};
    if (const auto* chart = dynamic_cast<const OnlineBillboardItemInfo*>(&item); chart && !chart->tabs.isEmpty()) {
        const BillboardTabItemInfo& tab = *chart->tabs.first();
        return {CatalogueKind::SubList, tab.persistentId(), tab.digest, chart->title() + "->" + tab.title()};
    }
    return {};
}

OnlineMediaItemList dailySongs(const QByteArray& reply)
{
    OnlineMediaItemList songs;
    for (const QJsonValue entry : objectFromDataByZVCJSON(reply).toArray()) {
        const QJsonObject fields = entry.toObject();
        if (fields.isEmpty())
            continue;
        auto song = std::make_shared<OnlineMediaItemInfo>();
        song->setMediaType(MediaType::Online);
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            // A number is read as an integer, so that an id keeps all its digits.
            const DictValue value(field.value());
            song->setPropertyWithKey(field.key().toStdString(),
                                     value.IsNumber() ? QString::number(value.LongLongValue()) : value.StringValue());
        }
        songs.append(song);
    }
    return songs;
}

} // namespace zv
