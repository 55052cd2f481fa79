/*
 * Draws each sidebar row from the model and the table's marks, so it keeps no state beyond the
 * reference to the table. `paint` asks the table which row is selected, which one has its menu
 * open and how far a new row has faded in. `titleRect` is shared by painting, the tooltip and the
 * table's title editor, which keeps the three aligned.
 */
#include "app/shell/sidebar/ZVSelectTabCellView.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"
#include "app/shell/sidebar/ZVSelectTableView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using namespace zv;

constexpr int kGroupHeight = 40;
constexpr int kRowHeight = 28;
constexpr int kAccentBarWidth = 4;
constexpr int kIconSide = 18;
constexpr int kTitleLeft = 48;
constexpr int kTitleRight = 12;

} // namespace

ZVSelectTabCellView::ZVSelectTabCellView(ZVSelectTableView& table) : QAbstractItemDelegate(&table), table_(table) {}

QRect ZVSelectTabCellView::titleRect(const QRect& row)
{
    // A row 200 wide at x = 0 gives a title from x = 48 with a width of 140.
    return row.adjusted(kTitleLeft, 0, -kTitleRight, 0);
}

void ZVSelectTabCellView::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TabBarRowModel& row = table_.rows().at(index.row());
    const QRect& rect = option.rect;
    const QString title = index.data().toString();
    if (row.isGroup) {
        // Close to the rows that it heads, and dark enough to read on the sidebar's grey at this small size.
        paintText(*painter, rect.adjusted(theme::kPageMargin, kGroupHeight - kRowHeight, 0, 0), title,
                  theme::font(theme::kFontSmall), theme::kTextSecondary);
        return;
    }

    // The selected row and the one with an open menu share a fill, which wins over the hover; the
    // accent bar and the `_hover` icon mark the selection alone.
    const bool isSelected = index.row() == table_.selectedRow();
    if (isSelected || index.row() == table_.nMenuRow())
        painter->fillRect(rect, theme::kSelection);
    else if (option.state.testFlag(QStyle::State_MouseOver))
        painter->fillRect(rect, theme::kHover);
    if (isSelected)
        painter->fillRect(QRect(rect.topLeft(), QSize(kAccentBarWidth, rect.height())), theme::kAccent);

    painter->setOpacity(table_.opacityOfRow(index));
    paintImageCentred(*painter, QRect(rect.left() + theme::kPageMargin, rect.top(), kIconSide, rect.height()),
                      row.imageName + (isSelected ? "_hover" : "_up"));
    paintText(*painter, titleRect(rect), title, theme::font(), isSelected ? theme::kTitle : theme::kText);
    // The painter goes on to the rows that follow, which would otherwise be drawn faded too.
    painter->setOpacity(1);
}

QSize ZVSelectTabCellView::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return {0, table_.rows().at(index.row()).isGroup ? kGroupHeight : kRowHeight};
}

void ZVSelectTabCellView::updateEditorGeometry(QWidget* holder, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    holder->setGeometry(option.rect);
}

bool ZVSelectTabCellView::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // An empty text makes `showText` hide a tip that is still open.
    QToolTip::showText(event->globalPos(),
                       toolTipIfCut(index.data().toString(), theme::font(), titleRect(option.rect).width()), view);
    return true;
}
