#pragma once

#include "app/kit/theme/Glide.h"
#include "app/shell/mini/ContentView.h"
#include "app/shell/mini/DisplayType.h"

class CoverView;
class QueueTableView;
class ZVLyricView;
class ZVMiniImageView;

/// The mini player's window: the face, and below it at most one of the list, the lyric and the cover. It grows and
/// shrinks downwards, so that the face stays where the listener put it. What it shows outlasts hiding it.
class ZVMiniWindowController : public ContentView {
    Q_OBJECT

public:
    /// `normalWindow` is the one that it stands in for.
    explicit ZVMiniWindowController(QWidget& normalWindow);

    /// Shows the window in front and with the keyboard.
    void openWindow();

    [[nodiscard]] DisplayType displayType() const { return displayType_; }

Q_SIGNALS:
    /// The listener wants the main window back.
    void showNormalWindow();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void togglePanel(DisplayType panel);
    void showContentViewMode();
    void updateContentUI();
    void makeList();

    QWidget& normalWindow_;
    DisplayType displayType_ = DisplayType::Lyric;
    CoverView* const coverView_;
    ZVMiniImageView* const songImageView_;
    ZVLyricView* const lyrcView_;
    QueueTableView* songListTableView_ = nullptr; ///< made when first shown
    zv::Glide panelHeight_;
};
