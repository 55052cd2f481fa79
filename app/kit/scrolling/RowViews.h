#pragma once

#include "app/kit/Theme.h"

#include <QRect>

class QPainter;

/// The background of a song row, for a delegate to paint before the row's contents.
struct ZVSongListRowView {
    QColor rowColor = zv::theme::kPage;
    bool bMouseEnter = false; ///< shows the accent bar at the left edge
    bool selected = false;

    void paint(QPainter& painter, const QRect& row) const;
};

/// The background of a row that shows only its selection.
struct ZVFilletTableRowView {
    bool selected = false;

    void paint(QPainter& painter, const QRect& row) const;
};
