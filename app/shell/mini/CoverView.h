#pragma once

#include "app/shell/mini/DisplayType.h"
#include "app/shell/player/PictureTransition.h"

#include <QWidget>

#include <optional>

class QBoxLayout;
class ZVButton;

/// The face of the mini player, which is always shown: the song, its progress and the controls, on the colours of its
/// cover. It follows the player by itself, and its background is the handle by which the window is dragged.
class CoverView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{340, 136};

    explicit CoverView(QWidget* parent = nullptr);

    /// Lights the list or the lyric button.
    void updateButtonActivation(DisplayType displayType);

Q_SIGNALS:
    /// The list button, the lyric button or the small picture was clicked.
    void panelClicked(DisplayType panel);
    void windowNormalClicked();
    void closeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QBoxLayout* makeSongRow();
    QBoxLayout* makeButtonRow();

    ZVButton* const btnMusicList_;
    ZVButton* const btnLyric_;
    zv::PictureTransition backdrop_;
    std::optional<QPoint> initialLocation_; ///< where in the window a drag began
};
