#pragma once

#include "app/kit/Theme.h"

#include <QPainter>

/// The background of a row of the mini player's dark list.
struct SongRowView {
    static constexpr QColor kBackground{38, 38, 48};
    static constexpr QColor kSeparator{102, 102, 102, 128};

    bool hovered = false;
    bool selected = false;

    void paint(QPainter& painter, const QRect& row) const
    {
        using namespace zv::theme;
        painter.fillRect(row, selected ? kDarkSelection : hovered ? kDarkPanel : kBackground);
        painter.fillRect(row.x(), row.bottom(), row.width(), 1, kSeparator);
    }
};
