/*
 * Turns a kind of catalogue item into a new, empty object of the class that represents it, by
 * looking the kind up in a table of maker functions. Callers get a base pointer and can then fill
 * the item through its virtual setters without knowing the class.
 */
#include "catalogue/items/ArtistItems.h"
#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/MVItems.h"
#include "catalogue/items/PromotionItems.h"
#include "catalogue/items/RadioItems.h"

#include <utility>

namespace {

// Gives each class a function of the same signature, with the conversion to the base pointer
// inside, so that the makers fit in one table.
template <class Item>
OnlineItemPtr make()
{
    return std::make_shared<Item>();
}

// A kind without a row, such as None, cannot be made and yields null.
constexpr std::pair<OnlineItemType, OnlineItemPtr (*)()> kClasses[] = {
    {OnlineItemType::Music, make<OnlineMediaItemInfo>},
    {OnlineItemType::MV, make<OnlineMVItemInfo>},
    {OnlineItemType::MVList, make<OnlineMVListItemInfo>},
    {OnlineItemType::Billboard, make<OnlineBillboardItemInfo>},
    {OnlineItemType::BillboardTab, make<BillboardTabItemInfo>},
    {OnlineItemType::Songlist, make<OnlineSonglistItemInfo>},
    {OnlineItemType::Album, make<OnlineAlbumItemInfo>},
    {OnlineItemType::Artist, make<OnlineArtistItemInfo>},
    {OnlineItemType::Radio, make<OnlineRadioItemInfoEx>},
    {OnlineItemType::Ad, make<OnlineAdItemInfo>},
    {OnlineItemType::RecAd, make<OnlineRecAdItemInfo>},
    {OnlineItemType::RecommendMusic, make<OnlineRecAdItemInfo>},
    {OnlineItemType::App, make<OnlineAppItemInfo>},
    {OnlineItemType::Skin, make<OnlineSkinItemInfo>},
    {OnlineItemType::List, make<OnlineListItemInfo>},
    {OnlineItemType::SpecialTopic, make<OnlineSpecialTopicItemInfo>},
    {OnlineItemType::GameList, make<OnlineListItemInfo>},
    {OnlineItemType::UnicomBag, make<OnlineUnicomItemInfo>},
};

} // namespace

OnlineItemPtr OnlineItemInfo::varedTableItemInfoWithType(OnlineItemType type)
{
    for (const auto& [kind, makeItem] : kClasses) {
        if (kind != type)
            continue;
        // GameList, for instance, makes an OnlineListItemInfo whose constructor sets List, which
        // the line below the id then replaces by GameList.
        OnlineItemPtr item = makeItem();
        // Replaces the id that the constructor left, so that isCompletedWithSectionType can tell
        // an item whose id never arrived.
        item->setPersistentId(kNoPersistentId);
        item->itemType = type; // some classes serve two kinds
        return item;
    }
    return nullptr;
}
