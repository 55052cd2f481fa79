/*
 * Keeps the items behind a song table in one flat list and swaps that list whole inside a model
 * reset, so a view drops its old indexes before it reads the new rows.
 */
#pragma once

#include "catalogue/items/OnlineItemInfo.h"

#include <QAbstractListModel>

/// The rows of a song table. The delegate reads the items themselves; the roles serve screen readers.
class SongListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const OnlineItemList& items() const { return items_; }

    void setItems(const OnlineItemList& items)
    {
        beginResetModel();
        items_ = items;
        endResetModel();
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent is itself a row, and rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        // value() gives a null item for a row outside the list, such as the -1 of an invalid
        // index, and the checks below turn that into an empty answer.
        const OnlineItemPtr item = items_.value(index.row());
        if (item && role == Qt::DisplayRole)
            return item->title();
        if (item && role == Qt::AccessibleDescriptionRole)
            return item->artist();
        return {};
    }

private:
    OnlineItemList items_;
};
