#pragma once

#include "app/songs/row/SongRow.h"
#include "platform/Timer.h"

#include <QAbstractItemDelegate>
#include <QSet>

class QAbstractItemView;
class SongListModel;

/// Paints the rows of a song table, and repaints them when the player, the downloads or the favourites change.
class ZVTableCellView : public QAbstractItemDelegate {
    Q_OBJECT

public:
    /// One control of one row.
    struct Target {
        int row = -1;
        SongRow::Control control = SongRow::Control::None;

        explicit operator bool() const { return control != SongRow::Control::None; }
        bool operator==(const Target&) const = default;
    };

    ZVTableCellView(SongRowKind kind, const SongListModel& model, QAbstractItemView& table);

    void setIsShowFeeIcon(bool shown);

    /// What a row of the table shows, in the coordinates of its viewport.
    [[nodiscard]] SongRow contentsOf(int row) const;
    [[nodiscard]] Target targetAt(const QPoint& point) const;

    void setHovered(Target target) { change(hovered_, target); }
    void setPressed(Target target) { change(pressed_, target); }
    [[nodiscard]] Target pressed() const { return pressed_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void change(Target& mark, Target target);
    void paintBackground(QPainter& painter, const QStyleOptionViewItem& option, int row) const;
    void paintTexts(QPainter& painter, const SongRow& contents, int row) const;
    void paintButton(QPainter& painter, const SongRow::Field& button, Target target) const;
    void paintIndicator(QPainter& painter, const SongRow& contents, int row) const;
    void showNextFrame() const;

    const SongRowKind kind_;
    const SongListModel& model_;
    QAbstractItemView& table_;
    bool isShowFeeIcon_ = false;
    Target hovered_;
    Target pressed_;

    // Painting a playing row asks for its next frame, so the animation ends by itself once the row is out of sight.
    mutable QSet<int> animatedRows_;
    mutable int frame_ = 0;
    mutable zv::Timer frameTimer_;
};
