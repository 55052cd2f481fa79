/*
 * Fills the background of table rows; the selection colour replaces both the row's own colour and
 * the accent bar.
 */
#include "app/kit/scrolling/RowViews.h"

#include <QPainter>

void ZVSongListRowView::paint(QPainter& painter, const QRect& row) const
{
    constexpr int kAccentBarWidth = 4;
    painter.fillRect(row, selected ? zv::theme::kSelection : rowColor);
    if (bMouseEnter && !selected)
        painter.fillRect(row.x(), row.y(), kAccentBarWidth, row.height(), zv::theme::kAccent);
}

// Paints nothing for an unselected row, so whatever lies beneath stays.
void ZVFilletTableRowView::paint(QPainter& painter, const QRect& row) const
{
    if (selected)
        painter.fillRect(row, zv::theme::kSelection);
}
