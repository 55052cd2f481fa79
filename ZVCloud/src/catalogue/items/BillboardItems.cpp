/*
 * Sorts the XML attributes of rank lists and their tabs into fields through a chain of tables: the
 * class's own, then that of the shared card, then that of the catalogue item. The first table that
 * has the key ends the search, so a row in a derived class hides one of the same name further
 * down.
 */
#include "catalogue/items/BillboardItems.h"

#include "catalogue/items/AttributeTable.h"

namespace {

using Card = BaseBillboardItemInfo;
using Tab = BillboardTabItemInfo;
using Board = OnlineBillboardItemInfo;
using zv::into;

// Serves both directions: the reply's word selects the tab, and the tab selects the title. A new
// tab needs a row here for either to work.
constexpr struct {
    Tab::Tab tab;
    QStringView word;
    QStringView title;
} kTabs[] = {
    {Tab::Tab::Songs, u"music", u"单曲"},
    {Tab::Tab::Artists, u"artist", u"歌手"},
    {Tab::Tab::Albums, u"album", u"专辑"},
    {Tab::Tab::Videos, u"mv", u"MV"},
};

constexpr zv::Attribute<Card> kCardAttributes[] = {
    {"name1", into<&Card::name1>},
    {"name2", into<&Card::name2>},
    {"name3", into<&Card::name3>},
    {"artist1", into<&Card::artist1>},
    {"artist2", into<&Card::artist2>},
    {"artist3", into<&Card::artist3>},
    {"url", into<&Card::jumpUrl>},
    {"favorcnt", into<&Card::favorcnt>},
    {"listencnt", into<&Card::listencnt>},
    {"isnew", [](Card& card, const QString& value) { card.isnew = zv::leadingBool(value); }},
};

constexpr zv::Attribute<Tab> kTabAttributes[] = {
    {"publish", into<&Tab::publish>},
    {"type",
     [](Tab& item, const QString& value) {
         // The comparison is exact, case included. For "mv" the tab becomes Videos and tabTitle()
         // then gives "MV"; an unknown word leaves the tab as it was, which is None on a new item.
         for (const auto& known : kTabs) {
             if (known.word == value)
                 item.tab = known.tab;
         }
     }},
};

constexpr zv::Attribute<Board> kBoardAttributes[] = {
    {"publish", into<&Board::publish>},
    {"radio_id", into<&Board::radioId>},
};

} // namespace

void BaseBillboardItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kCardAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

void BillboardTabItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    // For example, "favorcnt" has no row in the tab's table, so it moves on and is stored by the
    // card's, while "digest" passes both and ends in the base class.
    if (!zv::applyAttribute(kTabAttributes, *this, key, value))
        BaseBillboardItemInfo::setPropertyWithKey(key, value);
}

QString BillboardTabItemInfo::tabTitle() const
{
    for (const auto& known : kTabs) {
        if (known.tab == tab)
            return known.title.toString();
    }
    // Reached for Tab::None, which has no row.
    return {};
}

void OnlineBillboardItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kBoardAttributes, *this, key, value))
        BaseBillboardItemInfo::setPropertyWithKey(key, value);
}
