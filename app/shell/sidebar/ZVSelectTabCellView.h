#pragma once

#include <QAbstractItemDelegate>

class ZVSelectTableView;

/// Paints the rows of the sidebar.
class ZVSelectTabCellView : public QAbstractItemDelegate {
public:
    explicit ZVSelectTabCellView(ZVSelectTableView& table);

    /// Where the title lies within a row that is no heading.
    [[nodiscard]] static QRect titleRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The add button's holder covers its row.
    void updateEditorGeometry(QWidget* holder, const QStyleOptionViewItem& option, const QModelIndex&) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    ZVSelectTableView& table_;
};
