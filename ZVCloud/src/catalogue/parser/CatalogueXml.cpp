// The operations of OnlineDataParser that read catalogue XML.
#include "catalogue/parser/OnlineDataParser.h"

#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/OnlineMediaItemInfo.h"

#include <QFile>

#include <pugixml.hpp>

#include <cstdio>

namespace {

/// Far deeper than any page nests its lists; it keeps a hostile reply from exhausting the stack.
constexpr int kDeepestNesting = 32;

// The defaults describe an unknown element: no type, and not shown on pages.
struct ItemElement {
    std::string_view name;
    OnlineItemType type = OnlineItemType::None;
    bool shownOnPages = false;
};

// Names are matched exactly. Page reading takes only the rows marked true; the others can still be
// asked for by type through parseVaredMusicPath(). An "mv" element is thus skipped on a page but
// found in a cached file.
constexpr ItemElement kItemElements[] = {
    {"music", OnlineItemType::Music, true},
    {"billboard", OnlineItemType::Billboard, true},
    {"tab", OnlineItemType::BillboardTab, true},
    {"songlist", OnlineItemType::Songlist, true},
    {"album", OnlineItemType::Album, true},
    {"artist", OnlineItemType::Artist, true},
    {"radio", OnlineItemType::Radio, true},
    {"list", OnlineItemType::List, true},
    {"mv", OnlineItemType::MV},
    {"mvpl", OnlineItemType::MVList},
    {"ad", OnlineItemType::Ad},
    {"recad", OnlineItemType::RecAd},
    {"recommend_music_h5", OnlineItemType::RecommendMusic},
    {"app", OnlineItemType::App},
    {"skin", OnlineItemType::Skin},
    {"gamelist", OnlineItemType::GameList},
    {"unicombag", OnlineItemType::UnicomBag},
};

// Whole words are compared, so "mvsquare" is not mistaken for "mv" or "square". Two words,
// "artist" and "list", lead to the same type, and only the square ones ignore letter case.
constexpr struct {
    QStringView word;
    SectionType type;
    Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
} kSectionWords[] = {
    {u"artist", SectionType::List},
    {u"list", SectionType::List},
    {u"banner", SectionType::Banner},
    {u"music", SectionType::Music},
    {u"mv", SectionType::MV},
    {u"separator", SectionType::Separator},
    {u"assorted", SectionType::Assorted},
    {u"square", SectionType::Square, Qt::CaseInsensitive},
    {u"mvsquare", SectionType::MVSquare, Qt::CaseInsensitive},
};

ItemElement describe(pugi::xml_node element)
{
    const std::string_view name = element.name();
    for (const ItemElement& known : kItemElements) {
        if (known.name == name)
            return known;
    }
    return {};
}

SectionType sectionTypeOf(const QString& word)
{
    for (const auto& known : kSectionWords) {
        if (word.compare(known.word, known.sensitivity) == 0)
            return known.type;
    }
    // An unknown word is reported but does not discard the section; its items are still read,
    // under the type Unknown.
    std::fputs("Unknow sction type", stderr);
    return SectionType::Unknown;
}

/// The first element of the reply, loaded into `document`; an empty node when the reply is not XML.
pugi::xml_node firstElementChildNodeOf(const QByteArray& reply, pugi::xml_document& document)
{
    // pugixml parses its own copy of the bytes, so the reply may go away afterwards, but the nodes
    // point into `document`, which must outlive them. Text ahead of the first tag is skipped by
    // the parser, which is how a leading "sig=" line gets by.
    if (!document.load_buffer(reply.constData(), reply.size(), pugi::parse_default, pugi::encoding_utf8)) {
        std::fputs("Failed to parse Vared MusicLib!\n", stderr);
        return {};
    }
    return document.document_element();
}

// The setter is a parameter because song lists on pages use another one. A virtual setter called
// through a member pointer still reaches the override of the item's real class, so a base
// reference is enough to fill derived fields.
template <class Record>
void fillFromAttributes(Record& record, pugi::xml_node element,
                        void (Record::*set)(std::string_view, const QString&) = &Record::setPropertyWithKey)
{
    for (const pugi::xml_attribute attribute : element.attributes())
        (record.*set)(attribute.name(), QString::fromUtf8(attribute.value()));
}

// Declared ahead because readItem() and readItems() call each other for nested lists.
OnlineItemList readItems(pugi::xml_node parent, SectionType section, int depth);

/// Gives a rank list its tabs; false when it is of no use on the page.
bool takeTabs(OnlineBillboardItemInfo& board, const OnlineItemList& children, SectionType section)
{
    // Only the first child decides whether these are tabs; a rank list whose children yield no
    // items is refused as well.
    if (children.isEmpty() || children.first()->itemType != OnlineItemType::BillboardTab)
        return false;
    board.tabs = zv::itemsOfClass<BillboardTabItemInfo>(children);
    // In a List section the rank list also needs at least one of its three names; elsewhere the
    // tabs are enough.
    return section != SectionType::List || !board.name1.isNull() || !board.name2.isNull() || !board.name3.isNull();
}

OnlineItemPtr readItem(pugi::xml_node element, SectionType section, int depth)
{
    const ItemElement kind = describe(element);
    if (!kind.shownOnPages)
        return nullptr;

    OnlineItemPtr item = OnlineItemInfo::varedTableItemInfoWithType(kind.type);
    if (auto* song = dynamic_cast<OnlineMediaItemInfo*>(item.get()))
        song->setMediaType(MediaType::Online);
    fillFromAttributes(*item, element,
                       kind.type == OnlineItemType::Songlist ? &OnlineItemInfo::setPropertyWithKey_songList
                                                             : &OnlineItemInfo::setPropertyWithKey);
    // Must come after the attributes, which fill the fields it reads. Coming before the children,
    // it spares the descent into an item that is dropped anyway.
    if (!item->isCompletedWithSectionType(section))
        return nullptr;
    // At the depth limit an item is kept without its children. A rank list that leaves here, being
    // childless or at the limit, is kept without tabs, since takeTabs() is not asked.
    if (!element.first_child() || depth == kDeepestNesting)
        return item;

    // Children are read as part of an Unknown section, so rules special to the outer section, such
    // as the names wanted in a List, are not applied to them.
    if (auto* list = dynamic_cast<OnlineListItemInfo*>(item.get()))
        list->items = readItems(element, SectionType::Unknown, depth + 1);
    else if (auto* board = dynamic_cast<OnlineBillboardItemInfo*>(item.get()))
        return takeTabs(*board, readItems(element, SectionType::Unknown, depth + 1), section) ? item : nullptr;
    // Child elements of other kinds of item are ignored.
    return item;
}

OnlineItemList readItems(pugi::xml_node parent, SectionType section, int depth)
{
    OnlineItemList items;
    for (const pugi::xml_node element : parent.children()) {
        // Counts kept items only, and each nested list starts its own count.
        if (items.size() == OnlineDataParser::kMostItemsOfASection)
            break;
        if (OnlineItemPtr item = readItem(element, section, depth))
            items.append(std::move(item));
    }
    return items;
}

QString withScheme(const QString& pictureAddress)
{
    const bool complete = pictureAddress.contains(u"http://") || pictureAddress.startsWith(u"https://");
    return complete || pictureAddress.isEmpty() ? pictureAddress : "http://" + pictureAddress;
}

} // namespace

std::optional<SectionItemList> OnlineDataParser::parseVaredMusicLib(const QByteArray& reply)
{
    pugi::xml_document document;
    // An empty reply never reaches the parser, so it returns nothing without printing the parse
    // failure.
    const pugi::xml_node root = reply.isEmpty() ? pugi::xml_node() : firstElementChildNodeOf(reply, document);
    if (!root)
        return std::nullopt;

    SectionItemList sections;
    for (const pugi::xml_node element : root.children("section")) {
        // A missing attribute reads as an empty text, so sections without a type are passed over
        // silently, before sectionTypeOf() could report them.
        const QString word = element.attribute("type").value();
        if (word.isEmpty())
            continue;
        auto section = SectionItemInfo::sectionItemWithType(sectionTypeOf(word));
        // The "type" attribute comes by again here, but the section ignores it, so the type found
        // above stands.
        fillFromAttributes(section, element);
        section.items = readItems(element, section.type, 0);
        // A section counts as empty when none of its items was kept, even if its element had
        // children.
        if (!section.items.isEmpty())
            sections.append(std::move(section));
    }
    return sections;
}

OnlineItemList OnlineDataParser::parseVaredMusicPath(const QString& path, const QString& sectionLabel,
                                                     OnlineItemType type)
{
    QFile file(path);
    // Refusing None matters: unknown elements are described as None and would all match it below.
    // The file is opened last, so bad arguments never touch the disk.
    if (path.isEmpty() || sectionLabel.isEmpty() || type == OnlineItemType::None || !file.open(QFile::ReadOnly))
        return {};

    pugi::xml_document document;
    // Takes the first section with exactly this label. When the file is not XML or has no such
    // section, the node is empty, has no children, and the loop below does not run.
    const pugi::xml_node section = firstElementChildNodeOf(file.readAll(), document)
                                       .find_child_by_attribute("section", "label", qUtf8Printable(sectionLabel));
    OnlineItemList items;
    for (const pugi::xml_node element : section.children()) {
        // Only the type is compared, so kinds that pages do not show are found too.
        if (describe(element).type != type)
            continue;
        OnlineItemPtr item = OnlineItemInfo::varedTableItemInfoWithType(type);
        fillFromAttributes(*item, element);
        // Done after the attributes, which supply the picture address. The item's own children are
        // not read here, so lists and rank lists come back without their contents.
        item->imageUrl = withScheme(item->imageUrl);
        items.append(std::move(item));
    }
    return items;
}
