/*
 * Paints the names of a song table's columns in a strip one row high, at the places SongColumns
 * gives for the kind of table.
 */
#include "app/songs/table/SongCaptions.h"

#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "app/songs/row/SongColumns.h"

#include <QPainter>

SongCaptions::SongCaptions(SongRowKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setObjectName("songCaptions");
    // HeadedTableView takes this fixed height for the layout, as the widget has no size hint of
    // its own.
    setFixedHeight(SongColumns::rowHeight(kind));
    zv::theme::setBackground(*this, zv::theme::kPage);
}

void SongCaptions::paintEvent(QPaintEvent*)
{
    using namespace zv;
    QPainter painter(this);
    const auto caption = [&](const QRect& column, const QString& text, Qt::Alignment side = Qt::AlignLeft) {
        // A column with a null rectangle gets no caption.
        if (!column.isNull())
            paintText(painter, column, text, theme::font(theme::kFontSmall), theme::kTextMuted,
                      side | Qt::AlignVCenter);
    };
    // Computed anew at each painting, so the captions follow the widget's width.
    const SongColumns columns(kind_, rect());
    caption(columns.number, "#");
    caption(columns.title, kind_ == SongRowKind::BuyAlbum ? "专辑" : "歌曲");
    caption(columns.artist, "歌手");
    caption(columns.album, "专辑");
    caption(columns.price, "价格");
    caption(columns.buyTime, "购买时间", Qt::AlignRight);
    caption(columns.time, "时长", Qt::AlignRight);
    painter.fillRect(0, height() - 1, width(), 1, theme::kHairline);
}
