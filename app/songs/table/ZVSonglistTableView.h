#pragma once

#include "app/songs/row/SongRowKind.h"
#include "app/songs/table/HeadedTableView.h"
#include "catalogue/items/OnlineMediaItemInfo.h"

#include <functional>
#include <optional>

class QMenu;
class SongListModel;
class ZVTableCellView;

/// The one table of songs. Given its items it is complete: it paints them under their column captions, follows the
/// player, the downloads and the favourites, and plays, likes, downloads, shares and adds to lists from its row
/// buttons, its context menu and a double click. Its object name is "songListView", its menu's "songMenu".
class ZVSonglistTableView : public HeadedTableView {
    Q_OBJECT

public:
    /// Is given the selected songs in row order, and never none.
    using SongsAction = std::function<void(const OnlineMediaItemList&)>;

    explicit ZVSonglistTableView(SongRowKind kind = SongRowKind::Normal, QWidget* parent = nullptr);

    [[nodiscard]] SongRowKind kind() const { return kind_; }

    /// Replaces the rows. The scroll position stays (`scrollToTop` leaves it), and so does the selection of the items
    /// that are still there.
    void setDisplayItems(const OnlineMediaItemList& songs);
    /// The same for rows that may be albums or a radio station.
    void setDisplayItems(const OnlineItemList& items);
    /// The rows that are songs.
    [[nodiscard]] OnlineMediaItemList getDisplayItems() const;
    [[nodiscard]] OnlineMediaItemList selectedSongs() const;
    /// In ascending order.
    [[nodiscard]] QList<int> selectedRows() const;
    void selectRow(int row);

    /// Marks paid songs in place of showing each song's quality.
    void setIsShowFeeIcon(bool shown);

    /// Replaces `playSongList` as what a double click on a row does.
    void setDoubleAction(std::function<void()> action) { doubleAction_ = std::move(action); }
    /// Gives the menu a deleting entry ("menuDelete"), which the deleting keys trigger too.
    void setDeleteAction(const QString& title, SongsAction action);
    /// Is asked, just before a new list is named, for the window to do that on; by default the table's own.
    void setNewListWindow(std::function<QWidget*()> source) { newListWindow_ = std::move(source); }

    void playAllMusic();
    void downloadAllMusic();
    /// Makes the table's songs the queue and starts the selected one.
    void playSongList();
    /// Adds the selected songs to the queue and starts the first of them.
    virtual void playMusic();

    /// The context menu for the present selection; it belongs to the table.
    [[nodiscard]] QMenu* makeMenu();

Q_SIGNALS:
    /// The title of a bought album was clicked.
    void linkWithObject(const OnlineItemPtr& album);

protected:
    /// Whether `playMusic` would pause just now, which its menu entry then says.
    [[nodiscard]] virtual bool playMusicPauses() const { return false; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    void popUpMenu(const QPoint& screenPosition);
    void deleteSelectedSongs();
    void followPointer(std::optional<QPoint> point);

    const SongRowKind kind_;
    SongListModel* const model_;
    ZVTableCellView* const cell_;
    std::function<void()> doubleAction_;
    std::function<QWidget*()> newListWindow_;
    QString deleteTitle_;
    SongsAction deleteAction_;
    std::optional<QPoint> pointer_;
};
