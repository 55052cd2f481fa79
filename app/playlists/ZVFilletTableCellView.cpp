/*
 * Draws the rows of a playlist table and keeps the covers they show. The index decides the shape
 * of a row: a spacer stays blank, a row that carries a list gets its cover, title and count, and a
 * row without one gets a plus tile and a title. Covers stay in a map by list id, so repainting a
 * row does not make its cover again, and a cover that changes has the viewport repainted.
 */
#include "app/playlists/ZVFilletTableCellView.h"

#include "app/kit/Icons.h"
#include "app/kit/scrolling/RowViews.h"
#include "app/kit/theme/Painting.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

using namespace zv;

constexpr int kCoverSide = 40;
// (50 - 40) / 2 leaves 5 pixels above and below the cover.
constexpr int kRowPadding = (ZVFilletTableCellView::kRowHeight - kCoverSide) / 2;
constexpr int kEdge = 24;
constexpr int kGap = 12;
// Taken from both sides of the 40-pixel tile, this leaves a plus 12 pixels wide.
constexpr int kPlusInset = 14;

} // namespace

ZVFilletTableCellView::ZVFilletTableCellView(QAbstractItemView& table) : QAbstractItemDelegate(&table), table_(table) {}

MediaPlaylistPtr ZVFilletTableCellView::mediaPlaylistData(const QModelIndex& row)
{
    // A variant that holds no list yields a null pointer, which paint takes for the new-list row.
    return row.data(kListRole).value<MediaPlaylistPtr>();
}

void ZVFilletTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (isSpacer(index))
        return;
    if (option.state.testFlag(QStyle::State_MouseOver))
        painter->fillRect(option.rect, theme::kPanel);
    ZVFilletTableRowView{.selected = option.state.testFlag(QStyle::State_Selected)}.paint(*painter, option.rect);

    const QRect content = option.rect.adjusted(kEdge, kRowPadding, -kEdge, -kRowPadding);
    const QRect cover(content.topLeft(), QSize(kCoverSide, kCoverSide));
    QRect title = content.adjusted(kCoverSide + kGap, 0, 0, 0);
    if (const MediaPlaylistPtr list = mediaPlaylistData(index)) {
        coverOf(*list).paint(*painter, cover, theme::kRadius);
        const QRect subtitle = title.adjusted(0, kCoverSide / 2, 0, 0);
        paintText(*painter, subtitle, QString("%1首").arg(list->itemCount()), theme::font(theme::kFontSmall),
                  theme::kTextMuted);
        // Only a row with a subtitle confines its title to the upper half; the new-list title
        // keeps the full height.
        title.setBottom(subtitle.top());
    } else {
        paintRoundedBox(*painter, cover, theme::kRadius, theme::kAccentWash);
        paintIcon(*painter, cover.adjusted(kPlusInset, kPlusInset, -kPlusInset, -kPlusInset), "plus",
                  theme::kAccentText);
    }
    paintText(*painter, title, index.data().toString(), theme::font(theme::kFontLarge), theme::kTitle);
}

QSize ZVFilletTableCellView::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return {0, isSpacer(index) ? kSpacerHeight : kRowHeight};
}

PlaylistCover& ZVFilletTableCellView::coverOf(const MediaPlaylistData& list) const
{
    // Map nodes do not move, so the reference and the connection below outlast later insertions,
    // until forgetCovers.
    const auto [entry, isNew] = covers_.try_emplace(list.playlistId(), list);
    // Connecting at every paint would pile up repaints for one change.
    if (isNew)
        connect(&entry->second, &RemotePicture::changed, table_.viewport(), qOverload<>(&QWidget::update));
    return entry->second;
}
