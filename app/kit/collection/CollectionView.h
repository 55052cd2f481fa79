#pragma once

#include "app/kit/collection/CollectionCell.h"
#include "app/kit/collection/CollectionLayout.h"
#include "app/kit/scrolling/WMXScrollView.h"

#include <QPointer>

#include <map>
#include <typeindex>

namespace zv {

/// A scrolling grid or list in sections, each with a header and a footer.
///
/// Only the cells in view exist; those that scroll away are hidden and reused. Headers and footers stay alive, so
/// they can hold live controls. Reloading destroys nothing, and is safe from a cell's or header's own click.
class CollectionView : public WMXScrollView {
    Q_OBJECT

public:
    explicit CollectionView(QWidget* parent = nullptr);
    ~CollectionView() override;

    /// The source is not owned. Neither setter reloads.
    void setDataSource(CollectionDataSource* source) { source_ = source; }
    void setCollectionViewLayout(CollectionLayout layout) { layout_ = std::move(layout); }
    [[nodiscard]] const CollectionLayout& collectionViewLayout() const { return layout_; }

    /// Asks the source for everything again, keeping the scroll position as far as possible.
    void reloadData();

    /// For the data source: a spare cell, header or footer of this class and identifier, or a new one. `setUp` runs
    /// only for a new one, and is the place to connect its signals.
    template <class View, class SetUp>
    View* dequeue(const QString& identifier, SetUp&& setUp)
    {
        const ReuseKey key{typeid(View), identifier};
        if (QWidget* spare = takeSpare(key))
            return static_cast<View*>(spare);
        auto* view = new View(documentView());
        reuseKeys_.insert_or_assign(view, key);
        std::forward<SetUp>(setUp)(*view);
        return view;
    }

    template <class View>
    View* dequeue(const QString& identifier = {})
    {
        return dequeue<View>(identifier, [](View&) {});
    }

    /// Null unless the item is in view.
    [[nodiscard]] CollectionCell* cellForItemAtIndexPath(IndexPath path) const;
    [[nodiscard]] std::vector<CollectionCell*> visibleCells() const;
    [[nodiscard]] QWidget* supplementaryView(SupplementaryKind kind, int section) const;

    [[nodiscard]] std::optional<IndexPath> hoveredIndexPath() const { return hovered_; }

Q_SIGNALS:
    void mouseEnteredInItem(zv::IndexPath path);
    /// `position` is in the cell's coordinates.
    void mouseMovedInItem(zv::IndexPath path, QPoint position);
    void mouseExitedInItem(zv::IndexPath path);
    /// A left click on an item whose cell did not take it.
    void mouseUpInItem(zv::IndexPath path);

protected:
    void visibleAreaChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using ReuseKey = std::pair<std::type_index, QString>;
    using Slot = std::pair<int, SupplementaryKind>;

    QWidget* takeSpare(const ReuseKey& key);
    void recycle(QWidget* view);
    void hideSpares();
    void reloadSupplementaryViews();
    void showVisibleCells(const std::map<IndexPath, CollectionCell*>& previous = {});
    [[nodiscard]] std::optional<IndexPath> indexPathAt(QPoint documentPosition) const;
    void hover(std::optional<QPoint> viewportPosition);
    void select(std::optional<IndexPath> path);

    CollectionDataSource* source_ = nullptr;
    CollectionLayout layout_;
    std::map<IndexPath, CollectionCell*> cells_;
    std::map<Slot, QPointer<QWidget>> supplementaryViews_;
    std::map<QWidget*, ReuseKey> reuseKeys_;
    std::vector<QPointer<QWidget>> spares_;
    QWidget* preferredSpare_ = nullptr; ///< what last filled the place being asked for
    std::optional<QPoint> pointer_;
    std::optional<IndexPath> hovered_;
    std::optional<IndexPath> selected_;
    bool isUpdating_ = false;
};

} // namespace zv
