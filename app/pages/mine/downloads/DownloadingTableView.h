#pragma once

#include "app/pages/mine/downloads/ZVDownloadingCellView.h"
#include "app/songs/table/HeadedTableView.h"

/// The table of unfinished downloads. Its row buttons, its menu ("downloadingMenu"), a double click and the deleting
/// keys pause, resume and delete them.
class DownloadingTableView : public HeadedTableView {
public:
    explicit DownloadingTableView(QWidget* parent = nullptr);

    /// The scroll position stays, and so does the selection of the tasks that are still there.
    void setTasks(const DownloadItemList& tasks);
    [[nodiscard]] OnlineMediaItemList songs() const;

    /// Asks first when there are several.
    void downloadingDelete(const OnlineMediaItemList& songs);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    class RowDelegate;
    using Button = ZVDownloadingCellView::Button;

    /// A button of a task, not of a row: rows move up under the pointer as downloads finish.
    struct Target {
        DownloadItemPtr task;
        Button button = Button::None;

        bool operator==(const Target&) const = default;
    };

    [[nodiscard]] Target targetAt(const QPoint& point) const;
    [[nodiscard]] OnlineMediaItemList selectedSongs() const;
    [[nodiscard]] QString toolTipAt(const QPoint& point) const;
    void hover(const Target& target);
    void activate(const Target& target, const QPoint& screenPosition);
    void downloadingPause(const DownloadItemInfo& task);
    void popUpMenu(const QPoint& screenPosition);
    void updateRowOf(qint64 songId);

    SongListModel* const model_;
    DownloadItemList tasks_;
    Target hovered_;
    Target pressed_;
};
