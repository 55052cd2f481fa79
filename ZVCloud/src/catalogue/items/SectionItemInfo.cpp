/*
 * Builds catalogue sections and fills their fields from the attributes of an XML element. The
 * factories fix the type and items; setPropertyWithKey() then adds the rest, and
 * hasMoreContentLink() draws its answer from the fields filled that way.
 */
#include "catalogue/items/SectionItemInfo.h"

#include "catalogue/items/AttributeTable.h"

#include <cstdio>

namespace {

using Section = SectionItemInfo;
using zv::into;

// The type is given by the factory, so its attribute is listed only to keep it from being reported
// as unknown; the same goes for the id. "ios_url" alone is matched in any letter case.
constexpr zv::Attribute<Section> kAttributes[] = {
    {"type", zv::ignored},
    {"id", zv::ignored},
    {"label", into<&Section::label>},
    {"name", into<&Section::name>},
    {"index", into<&Section::index>},
    {"app_desc", into<&Section::app_desc>},
    {"ios_url", into<&Section::adJumpUrl>, zv::KeyMatch::AnyCase},
    {"action", into<&Section::adAction>},
    {"img", into<&Section::imageUrl>},
    {"ad_type", into<&Section::adType>},
    {"start", into<&Section::start>},
    {"count", into<&Section::count>},
    {"total", into<&Section::total>},
    {"ad_text", into<&Section::adText>},
    {"mid", into<&Section::moreID>},
    {"mtype", into<&Section::moretype>},
    {"mdigest", into<&Section::moreDigest>},
    {"mdata", into<&Section::moreData>},
    {"flagtype", into<&Section::flagtype>},
};

} // namespace

SectionItemInfo SectionItemInfo::sectionItemWithType(SectionType type)
{
    return sectionItemWithItems({}, type);
}

SectionItemInfo SectionItemInfo::sectionItemWithItems(OnlineItemList items, SectionType type)
{
    SectionItemInfo section;
    section.type = type;
    section.items = std::move(items);
    return section;
}

void SectionItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kAttributes, *this, key, value)) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "Unknow section property, key = %.*s, value = %s\n", static_cast<int>(key.size()),
                     key.data(), qUtf8Printable(value));
    }
}

bool SectionItemInfo::hasMoreContentLink() const
{
    // An id counts only together with its digest, while the data or one of the three types is
    // enough alone. An id of 5 with no digest, data or type gives no link.
    return (moreID != 0 && !moreDigest.isEmpty()) || !moreData.isEmpty() || moretype == u"list" || moretype == u"qz" ||
           moretype == u"more_songlist";
}
