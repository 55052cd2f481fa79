/*
 * Fills radio stations and station lists from named attributes, and turns the archivable form of a
 * station into a map and back. The setters try their own table first and leave other keys to the
 * base class.
 */
#include "catalogue/items/RadioItems.h"

#include "catalogue/items/AttributeTable.h"

namespace {

using Station = OnlineRadioItemInfoEx;
using Stations = OnlineRadioListItemInfo;
using zv::into;

constexpr zv::Attribute<Station> kStationAttributes[] = {
    {"radio_id", into<&Station::radioId>},
    {"listencnt", into<&Station::listenCnt>},
};

constexpr zv::Attribute<Stations> kListAttributes[] = {
    {"name", into<&Stations::radioListName>},
    {"desc", into<&Stations::radioListDescription>},
};

} // namespace

void OnlineRadioItemInfoEx::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kStationAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

QVariantMap OnlineRadioItemInfo::encode() const
{
    // These four names are the archive's format. decode() looks up the same spellings, so a name
    // changed on one side alone loses that field.
    return {{"radioId", radioId}, {"radioName", radioName}, {"listenerCount", listenerCount}, {"imageUrl", imageUrl}};
}

std::shared_ptr<OnlineRadioItemInfo> OnlineRadioItemInfo::decode(const QVariantMap& archive)
{
    auto station = std::make_shared<OnlineRadioItemInfo>();
    // A key missing from the archive reads as an invalid variant, which converts to 0 or an empty
    // text. The result is therefore a station with default fields, never a null pointer.
    station->radioId = archive["radioId"].toLongLong();
    station->radioName = archive["radioName"].toString();
    station->listenerCount = archive["listenerCount"].toLongLong();
    station->imageUrl = archive["imageUrl"].toString();
    return station;
}

void OnlineRadioListItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kListAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

bool OnlineRadioListItemInfo::isCompletedWithSectionType(SectionType section) const
{
    // Tests for null, not for empty: both texts start out null, so a list that never received them
    // fails, while one whose description is empty but not null passes.
    return OnlineItemInfo::isCompletedWithSectionType(section) && !radioListName.isNull() &&
           !radioListDescription.isNull();
}
