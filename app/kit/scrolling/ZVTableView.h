#pragma once

#include <QListView>
#include <QPointer>

/// The base of the application's tables: a model, and a delegate that paints each row across its full width.
///
/// A right click selects the row under the pointer unless several are selected; a row that the model does not mark
/// selectable has no menu. Keys never move the selection: the paging and deleting keys go to the page and all others
/// to the window. The delegate finds the row under the pointer marked `QStyle::State_MouseOver`.
class ZVTableView : public QListView {
    Q_OBJECT

public:
    /// While this property of the window is true, the paging and deleting keys go to the window as well.
    static constexpr const char* kPresentingDetailProperty = "isPresentingDetail";

    explicit ZVTableView(QWidget* parent = nullptr);

    /// When set, the wheel moves the outer view and not the table.
    void setSuperScrollView(QAbstractScrollArea* outer) { superScrollView_ = outer; }

    /// False while a title is edited in place in any table.
    [[nodiscard]] static bool titleEditIdle();

    /// What assistive technology's press on a row that cannot be selected does: what a click on it does.
    virtual void pressRow(const QModelIndex& index) { Q_EMIT clicked(index); }

Q_SIGNALS:
    /// The selection is settled and the table's menu should open. `index` is invalid below the last row.
    void menuRequested(const QPoint& screenPosition, const QModelIndex& index);
    /// A page key (zv::isPageKey) was pressed. With nothing connected, the table scrolls for the key.
    void keyDownEvent(QKeyEvent* event);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPointer<QAbstractScrollArea> superScrollView_;
};
