/*
 * Presents a table's rows to assistive technology as the children of a list. ListAccessible makes
 * a RowAccessible when a row is asked about, registers it with QAccessible and keeps its id in
 * rows_ under the row number. Hit tests and focus queries find their row through the view and then
 * go through child(), so they share that cache. A RowAccessible holds only the table and a
 * persistent index, and answers from the model and the view at each call.
 */
#include "app/kit/scrolling/ListAccessible.h"

#include "app/kit/scrolling/ZVTableView.h"

#include <QPersistentModelIndex>
#include <QPointer>

namespace zv {
namespace {

// One row, which has no QObject of its own. It may outlive both its row and its table in the hands
// of a client, so isValid() checks for both.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowAccessible(ZVTableView& table, const QModelIndex& index) : table_(&table), index_(index) {}

    [[nodiscard]] const QPersistentModelIndex& index() const { return index_; }

    [[nodiscard]] bool isValid() const override { return table_ && index_.isValid(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return table_->window()->windowHandle(); }
    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(table_.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    [[nodiscard]] QAccessible::Role role() const override
    {
        return isHeading() ? QAccessible::Heading : QAccessible::ListItem;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name) {
            // The model can give a spoken name that differs from the painted text; without one the
            // painted text is read.
            const QString name = index_.data(Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? index_.data(Qt::DisplayRole).toString() : name;
        }
        if (type == QAccessible::Description)
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    [[nodiscard]] QRect rect() const override
    {
        // visualRect() is in viewport coordinates, while accessibility wants screen coordinates.
        const QRect row = table_->visualRect(index_);
        return {table_->viewport()->mapToGlobal(row.topLeft()), row.size()};
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        const QRect row = table_->visualRect(index_);
        // The visible region leaves out what the ancestors clip, so a row inside the viewport
        // still counts as off screen when an outer view has scrolled it away.
        if (!table_->isVisible() || table_->viewport()->visibleRegion().intersected(row).isEmpty()) {
            state.invisible = true;
            state.offscreen = true;
        }
        if (isSelectable()) {
            state.selectable = true;
            state.selected = table_->selectionModel() && table_->selectionModel()->isSelected(index_);
        }
        state.focusable = table_->focusPolicy() != Qt::NoFocus && !isHeading();
        state.focused = table_->hasFocus() && table_->currentIndex() == index_;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        // A heading offers no action, and doAction() therefore refuses every name for it.
        if (isHeading())
            return {};
        return {isSelectable() ? toggleAction() : pressAction()};
    }

    void doAction(const QString& name) override
    {
        // The names are worked out afresh, so an action that the row no longer offers, for
        // instance after a change of selection mode, does nothing.
        if (!isValid() || !actionNames().contains(name))
            return;
        // Toggling leaves the other selected rows as they are.
        if (name == toggleAction())
            table_->selectionModel()->select(index_, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        else
            table_->pressRow(index_);
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] bool isHeading() const { return index_.data(kHeadingRole).toBool(); }
    [[nodiscard]] bool isSelectable() const
    {
        return table_->selectionMode() != QAbstractItemView::NoSelection &&
               index_.flags().testFlag(Qt::ItemIsSelectable);
    }

    QPointer<ZVTableView> table_;
    // Persistent, so that it follows the row when others are inserted or removed above it, and
    // turns invalid when the row itself goes.
    QPersistentModelIndex index_;
};

} // namespace

ListAccessible::ListAccessible(ZVTableView* table) : QAccessibleWidget(table, QAccessible::List) {}

ListAccessible::~ListAccessible()
{
    // Registered interfaces belong to QAccessible's cache, so they are given up by id and not
    // deleted directly.
    for (const QAccessible::Id id : std::as_const(rows_))
        QAccessible::deleteAccessibleInterface(id);
}

ZVTableView& ListAccessible::table() const
{
    return *static_cast<ZVTableView*>(widget());
}

int ListAccessible::childCount() const
{
    const QAbstractItemModel* model = table().model();
    return model ? model->rowCount(table().rootIndex()) : 0;
}

QAccessibleInterface* ListAccessible::child(int index) const
{
    const QAbstractItemModel* model = table().model();
    const QModelIndex row = model ? model->index(index, table().modelColumn(), table().rootIndex()) : QModelIndex();
    if (!row.isValid())
        return nullptr;
    // The key is the row number at the time of asking. Say row 2 is cached and a row is then
    // inserted at the top: the cached interface now names row 3, fails the comparison, and is
    // replaced by a new one for row 2.
    if (const auto cached = rows_.constFind(index); cached != rows_.cend()) {
        auto* known = static_cast<RowAccessible*>(QAccessible::accessibleInterface(*cached));
        if (known && known->index() == row)
            return known;
        // The rows have moved since: the interface names another row, or none.
        if (known)
            QAccessible::deleteAccessibleInterface(*cached);
    }
    auto* made = new RowAccessible(table(), row);
    // Overwrites a stale id under the same number, so there is at most one entry for a row number.
    rows_.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto row = rows_.cbegin(); row != rows_.cend(); ++row) {
        // Only this match proves that the child is a RowAccessible, which the cast below needs.
        // The answer comes from the index and not from the key, because the row may have moved
        // since it was cached.
        if (QAccessible::accessibleInterface(row.value()) == child)
            return static_cast<const RowAccessible*>(child)->index().row();
    }
    return -1;
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const
{
    const QModelIndex row = table().indexAt(table().viewport()->mapFromGlobal(QPoint(x, y)));
    // A point below the last row hits no index, and so no child.
    return row.isValid() ? child(row.row()) : nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const
{
    const QModelIndex current = table().currentIndex();
    return table().hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

} // namespace zv
