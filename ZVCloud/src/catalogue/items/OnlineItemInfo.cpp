/*
 * Holds the attribute handling that catalogue items fall back on and the tests for whether an item
 * can be shown. Derived classes pass on the keys they don't know, and the table here ends that
 * chain. Id and name go through virtual setters, so a class that stores them elsewhere still
 * receives them.
 */
#include "catalogue/items/OnlineItemInfo.h"

#include "catalogue/items/AttributeTable.h"
#include "catalogue/song/MediaItemInfo.h"

namespace {

using Item = OnlineItemInfo;
using zv::into;

// "desc" and "intro" fill the same field, so the later one wins. "NEW|HOT" becomes a list of two
// words, while an empty "extend" keeps the earlier list.
constexpr zv::Attribute<Item> kAttributes[] = {
    {"id", [](Item& item, const QString& value) { item.setPersistentId(zv::leadingInteger(value)); }},
    {"name", [](Item& item, const QString& value) { item.setTitle(value); }},
    {"digest", into<&Item::digest>},
    {"img", into<&Item::imageUrl>},
    {"small_img", into<&Item::smallImageUrl>},
    {"desc", into<&Item::desc>},
    {"intro", into<&Item::desc>},
    {"imgscript", into<&Item::imgScript>},
    {"flag", into<&Item::flag>},
    {"desc_url", into<&Item::descUrl>},
    {"extend",
     [](Item& item, const QString& value) {
         if (!value.isEmpty())
             item.extendList = value.split(u'|');
     }},
};

// "cover_120.jpg" becomes "coverb.jpg". Only the first mark found is replaced, and an address
// without one is returned unchanged.
QString largePictureAddress(QString address)
{
    for (const QLatin1String thumbnail : {QLatin1String("_100."), QLatin1String("_120."), QLatin1String("_150.")}) {
        if (const auto at = address.indexOf(thumbnail); at >= 0)
            return address.replace(at, thumbnail.size(), QStringLiteral("b."));
    }
    return address;
}

// These four kinds count as complete without an id.
bool needsId(OnlineItemType type)
{
    using enum OnlineItemType;
    return type != Billboard && type != Radio && type != Ad && type != App;
}

} // namespace

void OnlineItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    zv::applyAttribute(kAttributes, *this, key, value);
}

void OnlineItemInfo::setPropertyWithKey_songList(std::string_view key, const QString& value)
{
    // The base table is tried before the class's own, the reverse of setPropertyWithKey. Only a
    // song list passes its remaining keys, such as "listencnt", to the virtual method; other kinds
    // drop them.
    if (key == "img")
        imageUrl = largePictureAddress(value);
    else if (!zv::applyAttribute(kAttributes, *this, key, value) && itemType == OnlineItemType::Songlist)
        setPropertyWithKey(key, value);
}

bool OnlineItemInfo::isCompletedWithSectionType(SectionType section) const
{
    if (needsId(itemType) && persistentId() == kNoPersistentId)
        return false;
    // A banner is judged by its picture alone and may lack a title; other sections need the title
    // and may lack a picture.
    return section == SectionType::Banner ? !imageUrl.isEmpty() : !title().isEmpty();
}

bool OnlineItemInfo::hasExtendValue(const QString& word) const
{
    // Splitting "NEW||HOT" leaves an empty entry in the list, so an empty word must be turned away
    // first.
    return !word.isEmpty() && extendList.contains(word, Qt::CaseInsensitive);
}
