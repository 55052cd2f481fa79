#pragma once

#include "app/kit/scrolling/ZVTableView.h"
#include "app/songs/row/SongListModel.h"

/// A table of equally high rows that scrolls a header, column captions and a footer along with them. The captions
/// stay at the top once the header has gone. Each of the three is as high as its fixed height or else its size hint,
/// and takes no room while hidden.
class HeadedTableView : public ZVTableView {
    Q_OBJECT

public:
    explicit HeadedTableView(int rowHeight, QWidget* parent = nullptr);

    // The table takes these over.
    void setHeaderView(QWidget* header) { adopt(header_, header); }
    void setFooterView(QWidget* footer) { adopt(footer_, footer); }

    [[nodiscard]] int rowHeight() const { return rowHeight_; }
    /// Brings a row to the top, as far as the rows after it allow.
    void scrollToRow(int row);

    /// Only the listener and `scrollToRow` scroll: a click on a half-hidden row leaves it under the pointer.
    void scrollTo(const QModelIndex&, ScrollHint) override {}
    [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;

protected:
    void setCaptionView(QWidget* captions) { adopt(captions_, captions); }
    /// Gives the table's model new items. The scroll position stays, and so does the selection of those still there.
    void replaceRows(SongListModel& rows, const OnlineItemList& items);

    [[nodiscard]] int verticalOffset() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    void adopt(QPointer<QWidget>& place, QWidget* view);
    [[nodiscard]] int rowsTop() const;
    [[nodiscard]] int rowsBottom() const;
    void placeViews();

    const int rowHeight_;
    QPointer<QWidget> header_;
    QPointer<QWidget> captions_;
    QPointer<QWidget> footer_;
};
