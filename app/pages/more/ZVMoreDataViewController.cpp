/*
 * Turns the section given at construction into one catalogue request and lays the reply out as
 * tile sections. load sends what request builds, and readSections hands the answer to
 * showSections, which has tilesOf shape the sections and reports whether there is anything to see.
 * isZhuanQu picks both the kind of request and the layout, so the two stay in step. The section is
 * const, so a reload asks for the same thing again.
 */
#include "app/pages/more/ZVMoreDataViewController.h"

#include "app/pages/base/PageReply.h"
#include "catalogue/source/OnlineDataSource.h"

using namespace zv;

namespace {

constexpr char16_t kMoreLists[] = u"更多歌单";
constexpr char16_t kPersonal[] = u"个性化推荐";
constexpr int kLinkedLists = 50;

constexpr int kStandardColumns = 5;
constexpr int kLargeColumns = 2;
constexpr int kFirstHeaderHeight = 38;
constexpr int kHeaderHeight = 22;
constexpr int kFooterHeight = 24;
constexpr int kLastFooterHeight = 10;

int rowCount(qint64 count)
{
    // Negative counts become 0 and counts beyond int become its maximum, where a plain cast would
    // wrap.
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

/// A zone shows full rows only; a section too short for a row of standard tiles gets large ones.
TileSection zoneTiles(const SectionItemInfo& section)
{
    const qsizetype count = section.items.size();
    const bool isShort = count < kStandardColumns;
    // Thirteen items give two standard rows, 13 - 13 % 5 = 10; three give one large row, 3 - 3 % 2
    // = 2. A single item leaves none, and showSections then drops the section.
    return {.items = section.items.first(count - count % (isShort ? kLargeColumns : kStandardColumns)),
            .style = isShort ? TileStyle::Large : TileStyle::Standard,
            .header = {kHeaderHeight,
                       Heading{section.label, section.hasMoreContentLink() ? std::optional(section) : std::nullopt}},
            .footer = {kFooterHeight}};
}

} // namespace

ZVMoreDataViewController::ZVMoreDataViewController(SectionItemInfo section)
    : zvObject_(std::move(section)), grid_(createTileGrid())
{
    setObjectName("moreDataPage");
    setAccessibleName(zvObject_.label);
    offerReloadWhenEmpty();
}

void ZVMoreDataViewController::load()
{
    setViewState(ViewState::Loading);
    const auto finish = [this](const OnCompleteParam& answer) {
        setViewState(readSections(answer, [this](const SectionItemList& reply) { return showSections(reply); }));
        // Comes after readSections, so whatever reply the answer still carries has been read
        // before it is discarded.
        if (answer.error)
            discardCachedReply(answer);
    };
    OnlineDataSource::instance().loadMusicLibWithPara(request(), {this, loads_.only(finish)});
}

MusicLibLoadPara ZVMoreDataViewController::request() const
{
    const SectionItemInfo& section = zvObject_;
    MusicLibLoadPara para{
        .persistentId = section.moreID, .digest = section.moreDigest, .libPath = section.label + "->更多"};
    if (isZhuanQu()) {
        para.type = CatalogueKind::Zone;
    } else if (section.label == kMoreLists && section.moretype.isEmpty() && section.moreDigest.isEmpty()) {
        para.type = CatalogueKind::TagList;
        para.persistentId = 0;
        para.digest = "10000";
        // With a count of 20 and a total of 100 the load starts at 20 and asks for the other 80. A
        // total below the start gives a count of 0, not a negative one.
        para.start = rowCount(section.count);
        para.count = rowCount(qint64{rowCount(section.total)} - para.start);
    } else if (section.label == kPersonal) {
        para.type = CatalogueKind::MorePersonality;
        para.count = kLinkedLists;
        para.forced = true;
    } else if (section.moretype == u"more_songlist") {
        para.type = CatalogueKind::MoreSonglist;
        para.count = kLinkedLists;
    } else {
        para.type = CatalogueKind::SubList;
    }
    return para;
}

TileSection ZVMoreDataViewController::tilesOf(const SectionItemInfo& section) const
{
    if (isZhuanQu())
        return zoneTiles(section);
    const QString title = zvObject_.label.isEmpty() ? QString::fromUtf16(kMoreLists) : zvObject_.label;
    return {.items = section.items, .header = {kHeaderHeight, Heading{title}}, .footer = {kFooterHeight}};
}

bool ZVMoreDataViewController::showSections(const SectionItemList& reply)
{
    std::vector<TileSection> sections;
    for (const SectionItemInfo& section : reply) {
        // The test follows tilesOf because zoneTiles can cut a section down to nothing.
        if (TileSection tiles = tilesOf(section); !tiles.items.isEmpty())
            sections.push_back(std::move(tiles));
    }
    if (sections.empty())
        return false;
    // The outer heights are set last, when it is known which sections remain; a sole section gets
    // both.
    sections.front().header.height = kFirstHeaderHeight;
    sections.back().footer.height = kLastFooterHeight;
    grid_.setSections(std::move(sections));
    return true;
}
