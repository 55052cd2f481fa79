/*
 * Fills adverts, promoted applications and skins from named attributes and judges whether each has
 * enough to be shown. A setter offers the key to its class's own table first and hands what the
 * table does not take to its base class. The completeness checks read the fields that the setters
 * filled, so they mean something only once the attributes have been applied.
 */
#include "catalogue/items/PromotionItems.h"

#include "catalogue/items/AttributeTable.h"

namespace {

using Ad = OnlineAdItemInfo;
using App = OnlineAppItemInfo;
using Skin = OnlineSkinItemInfo;
using zv::into;

// The flag is true for exactly "true" or "TRUE"; other spellings such as "True" or "1" turn it
// off.
constexpr zv::Attribute<Ad> kAdAttributes[] = {
    {"url", into<&Ad::url>},
    {"inapp", [](Ad& ad, const QString& value) { ad.inapp = value == u"true" || value == u"TRUE"; }},
};

// Here only the lower-case "true" sets the flag, so "TRUE", which an advert accepts, gives false.
constexpr zv::Attribute<App> kAppAttributes[] = {
    {"version", into<&App::version>},
    {"publish", into<&App::publish>},
    {"provider", into<&App::provider>},
    {"url", into<&App::url>},
    {"plist_url", into<&App::plistURL>},
    {"inapp", [](App& app, const QString& value) { app.inapp = value == u"true"; }},
};

constexpr zv::Attribute<Skin> kSkinAttributes[] = {
    {"author", into<&Skin::author>},
    {"url", into<&Skin::url>},
    {"downcnt", into<&Skin::downCnt>},
};

} // namespace

void OnlineAdItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kAdAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

bool OnlineAdItemInfo::isCompletedWithSectionType(SectionType section) const
{
    // A banner needs only its picture; in other sections the title and address are needed too. The
    // base class's check is not consulted.
    return !imageUrl.isEmpty() && (section == SectionType::Banner || (!title().isEmpty() && !url.isEmpty()));
}

void OnlineRecAdItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    // The action is caught before the advert's table sees it. Other keys pass through the advert
    // and, if unknown there, on to the base class.
    if (key == "action")
        action = value;
    else
        OnlineAdItemInfo::setPropertyWithKey(key, value);
}

bool OnlineRecAdItemInfo::isCompletedWithSectionType(SectionType section) const
{
    // The action is required even in a banner, where a plain advert gets by with its picture
    // alone.
    return !action.isEmpty() && OnlineAdItemInfo::isCompletedWithSectionType(section);
}

void OnlineAppItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kAppAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

bool OnlineAppItemInfo::isCompletedWithSectionType(SectionType section) const
{
    // Either address is enough, since an application may come with just one of them.
    return OnlineItemInfo::isCompletedWithSectionType(section) && (!url.isEmpty() || !plistURL.isEmpty());
}

void OnlineSkinItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kSkinAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

bool OnlineSkinItemInfo::isCompletedWithSectionType(SectionType section) const
{
    return OnlineItemInfo::isCompletedWithSectionType(section) && !url.isEmpty();
}
