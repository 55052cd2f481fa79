#pragma once

#include "app/playlists/PlaylistCover.h"

#include <QAbstractItemDelegate>

#include <map>

/// Paints a row of the add-to-playlist window: a list's cover, title and song count, or the offer of a new list.
/// A row that cannot be selected is the blank space above each of these, and is not painted.
class ZVFilletTableCellView : public QAbstractItemDelegate {
public:
    static constexpr int kListRole = Qt::UserRole;
    static constexpr int kSpacerHeight = 20;
    static constexpr int kRowHeight = 50;

    [[nodiscard]] static bool isSpacer(const QModelIndex& row) { return !row.flags().testFlag(Qt::ItemIsSelectable); }

    explicit ZVFilletTableCellView(QAbstractItemView& table);

    /// Null for the row that offers a new list.
    [[nodiscard]] static MediaPlaylistPtr mediaPlaylistData(const QModelIndex& row);
    void forgetCovers() { covers_.clear(); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    [[nodiscard]] PlaylistCover& coverOf(const MediaPlaylistData& list) const;

    QAbstractItemView& table_;
    /// By list id. A cover is asked for when its row is first painted.
    mutable std::map<qint64, PlaylistCover> covers_;
};
