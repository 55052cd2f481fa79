#pragma once

#include "app/library/DownloadItemInfo.h"

#include <QRect>

class QPainter;

/// One row of the downloading list: number, title, artist, progress and buttons, laid out in a rectangle. It is made
/// for each paint or hit test.
struct ZVDownloadingCellView {
    enum class Button { None, More, BeginOrPause, Delete };

    /// What the pointer is doing on this row.
    struct Pointer {
        bool isOnRow = false;
        Button hovered = Button::None;
        bool isPressed = false;
    };

    static constexpr int kHeight = 48;

    explicit ZVDownloadingCellView(const QRect& row);

    /// The words under the progress bar: the speed, or why nothing moves.
    [[nodiscard]] static QString stateText(const DownloadItemInfo& task);

    [[nodiscard]] Button buttonAt(const QPoint& point) const;
    void paint(QPainter& painter, const DownloadItemInfo& object, int number, const Pointer& pointer) const;

    QRect txtNum;
    QRect txtSongName;
    QRect btnMore;
    QRect txtArtist;
    QRect progress;
    QRect btnBeginOrPause;
    QRect btnDelete;

private:
    void paintProgress(QPainter& painter, const DownloadItemInfo& task) const;
};
