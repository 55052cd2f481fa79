#pragma once

#include <QWidget>

class QueueTableView;

/// The content of the play bar's queue popover: the queue, its length, and the button that clears it.
class ZVPopoverSongListView : public QWidget {
    Q_OBJECT

public:
    explicit ZVPopoverSongListView(QWidget* parent = nullptr);

    [[nodiscard]] QueueTableView& songListTableView() const { return *songListTableView_; }

private:
    QueueTableView* const songListTableView_;
};
