#pragma once

#include "app/songs/row/SongRowKind.h"

#include <QRect>

/// Where the columns of a song row lie, for the row and for the captions above it. A column that the kind of row does
/// not have is a null rectangle.
struct SongColumns {
    SongColumns(SongRowKind kind, const QRect& row);

    [[nodiscard]] static int rowHeight(SongRowKind kind) { return kind == SongRowKind::Mini ? 38 : 32; }
    [[nodiscard]] static bool isQueue(SongRowKind kind)
    {
        return kind == SongRowKind::Popover || kind == SongRowKind::Mini;
    }

    QRect indicator; ///< in the queue only; other rows have it after the title
    QRect number;
    QRect like;
    QRect download;
    QRect title;
    QRect artist;
    QRect album;
    QRect price;
    QRect buyTime;
    QRect time;
};
