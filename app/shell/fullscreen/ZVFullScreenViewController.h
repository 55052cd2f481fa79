#pragma once

#include "app/kit/theme/Glide.h"

#include <QWidget>

class ArtistSlideshow;
class TextShade;

/// The page that fills the main window in full screen: the ring and the controls on the left, the lyric on the right,
/// the artist's pictures behind them. A double click slides both panels away and leaves the pictures alone.
/// It keeps nothing about playback: its parts follow the player.
class ZVFullScreenViewController : public QWidget {
    Q_OBJECT

public:
    ZVFullScreenViewController();

    /// Whether the panels are away or on their way out. It lasts from song to song and from visit to visit.
    [[nodiscard]] bool isOnlyImage() const { return panelsAway_.target() > 0; }

Q_SIGNALS:
    /// By the corner button or Escape.
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fillLeftView();
    void fillRightView();
    void placePanels();

    ArtistSlideshow* const slideshow_;
    TextShade* lyricShade_ = nullptr;
    QWidget* const leftView_;
    QWidget* const rightView_;
    zv::Glide panelsAway_;
    bool hasBeenPressed_ = false;
};
