#include "catalogue/items/MVItems.h"
#include "catalogue/items/PromotionItems.h"
#include "catalogue/items/RadioItems.h"
#include "platform/PropertyList.h"

namespace {

using Type = OnlineItemType;
using Attributes = std::vector<std::pair<const char*, const char*>>;

OnlineItemPtr itemWith(Type type, const Attributes& attributes)
{
    OnlineItemPtr item = OnlineItemInfo::varedTableItemInfoWithType(type);
    for (const auto& [key, value] : attributes)
        item->setPropertyWithKey(key, value);
    return item;
}

TEST(OnlineItemInfo, FactoryMakesEveryKindWithoutAnId)
{
    for (int kind = -1; kind <= 19; ++kind) {
        const OnlineItemPtr item = OnlineItemInfo::varedTableItemInfoWithType(static_cast<Type>(kind));
        ASSERT_EQ(item != nullptr, kind >= 1 && kind <= 18) << kind;
        if (item) {
            EXPECT_EQ(item->itemType, static_cast<Type>(kind));
            EXPECT_EQ(item->persistentId(), kNoPersistentId);
        }
    }
}

TEST(OnlineItemInfo, EachKindKnowsWhatItNeedsToBeShown)
{
    const struct {
        Type type;
        Attributes attributes;
        bool inList, inBanner;
    } cases[] = {
        {Type::Album, {{"id", "1"}, {"name", "n"}}, true, false},
        {Type::Album, {{"name", "n"}, {"img", "i"}}, false, false},
        {Type::Radio, {{"name", "n"}}, true, false},
        {Type::Music, {{"rid", "1"}, {"name", "n"}, {"img", "i"}}, false, false},
        {Type::MV, {{"id", "1"}, {"name", "n"}, {"duration", "9"}}, true, false},
        {Type::Ad, {{"name", "n"}, {"img", "i"}}, false, true},
        {Type::RecAd, {{"name", "n"}, {"img", "i"}, {"url", "u"}}, false, false},
        {Type::RecAd, {{"name", "n"}, {"img", "i"}, {"url", "u"}, {"action", "a"}}, true, true},
        {Type::App, {{"name", "n"}, {"plist_url", "p"}}, true, false},
        {Type::Skin, {{"id", "1"}, {"name", "n"}}, false, false},
        {Type::UnicomBag, {}, true, true},
    };
    for (const auto& each : cases) {
        const OnlineItemPtr item = itemWith(each.type, each.attributes);
        EXPECT_EQ(item->isCompletedWithSectionType(SectionType::List), each.inList) << "case " << &each - cases;
        EXPECT_EQ(item->isCompletedWithSectionType(SectionType::Banner), each.inBanner) << "case " << &each - cases;
    }
}

TEST(OnlineItemInfo, SongItemsShareTheirRecord)
{
    const MediaItemPtr record = MediaItemInfo::mediaItemInfoWithType(MediaType::Downloaded);
    const OnlineMediaItemPtr item = zv::wrapSongs({record}).first();
    const OnlineMediaItemPtr copy = item->copy();
    copy->setTitle("晚风");
    EXPECT_EQ(item->title(), "晚风");
    EXPECT_EQ(record->type, MediaType::Downloaded);

    const auto video = OnlineMVItemInfo::onlineMVItemWithMediaItem(record);
    video->setPropertyWithKey("format", "mp4");
    video->setPropertyWithKey("listemcnt", "7");
    video->setPropertyWithKey("listencnt", "8");
    EXPECT_TRUE(item->hasMV());
    EXPECT_EQ(record->format, "");
    EXPECT_EQ(video->listenCnt, 7);
}

TEST(OnlineItemInfo, StationSurvivesArchiving)
{
    OnlineRadioItemInfo station;
    station.radioId = 1LL << 40;
    station.radioName = "夜航";
    station.listenerCount = 100;
    station.imageUrl = "http://host/7.jpg";

    const auto restored =
        OnlineRadioItemInfo::decode(zv::plist::parse(zv::plist::serialize(station.encode()))->toMap());
    EXPECT_EQ(std::tie(restored->radioId, restored->radioName, restored->listenerCount, restored->imageUrl),
              std::tie(station.radioId, station.radioName, station.listenerCount, station.imageUrl));
}

} // namespace
