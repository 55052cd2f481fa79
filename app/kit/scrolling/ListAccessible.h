#pragma once

#include <QAccessibleWidget>
#include <QHash>

class ZVTableView;

namespace zv {

/// A row of the model that heads the rows after it answers true for this role, and is announced as a heading.
inline constexpr int kHeadingRole = Qt::UserRole + 0x100;

/// What assistive technology sees of a kit table: a list of its rows. A row is on screen only where the listener can
/// see it: not while its table is hidden, nor where an outer view has scrolled it away.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(ZVTableView* table);
    ~ListAccessible() override;

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;

private:
    [[nodiscard]] ZVTableView& table() const;

    /// One interface for each row asked about, kept while the row stays where it was.
    mutable QHash<int, QAccessible::Id> rows_;
};

} // namespace zv
