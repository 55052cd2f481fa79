#pragma once

#include "app/kit/scrolling/ZVTableView.h"
#include "app/kit/theme/Glide.h"
#include "app/shell/sidebar/SidebarModel.h"

class TitleEditor;

/// The sidebar. It keeps its own mark instead of Qt's selection, which would follow right clicks and removed rows:
/// only `selectRow` and the listener's left click navigate.
class ZVSelectTableView : public ZVTableView {
    Q_OBJECT

public:
    explicit ZVSelectTableView(QWidget* parent = nullptr);

    [[nodiscard]] SidebarModel& rows() const { return *rows_; }

    /// Marks a row and sends `rowSelected`, unless it is marked already, is a heading, or needs a login.
    void selectRow(int row);
    /// Only moves the mark; `SidebarRow::kNone` takes it away.
    void markRow(int row);
    [[nodiscard]] int selectedRow() const { return selected_.row(); }

    /// The row whose context menu is open.
    [[nodiscard]] int nMenuRow() const { return menuRow_.row(); }
    [[nodiscard]] qreal opacityOfRow(const QModelIndex& index) const;

    /// Lets the listener type the row's title in place.
    void editRow(int row);

    void pressRow(const QModelIndex& index) override { selectRow(index.row()); }

Q_SIGNALS:
    void rowSelected(int row);
    /// The liked songs were chosen while nobody is signed in.
    void logInNeeded();

    void btnAddNewRow();
    void songPlaylistNameEditFinish(const QPersistentModelIndex& row, const QString& text);
    /// From the row's menu or a deleting key: delete the playlist, or stop collecting the list.
    void removalRequested(ListKey list);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void addButtonToRow(int row);
    void fadeIn(int row);
    void placeEditor();

    SidebarModel* const rows_;
    TitleEditor* const editor_;
    QPersistentModelIndex selected_;
    QPersistentModelIndex menuRow_;
    QPersistentModelIndex editedRow_;
    QList<QPersistentModelIndex> newRows_;
    zv::Glide newRowOpacity_;
};
