#pragma once

#include <QWidget>

class QBoxLayout;
class QualityButton;
class ZVButton;

namespace zv {
class Popover;
}

/// The bottom strip of the main window. It keeps nothing of its own: all that it shows follows the player.
class PlayBar : public QWidget {
    Q_OBJECT

public:
    explicit PlayBar(QWidget* parent = nullptr);

    /// Lights the lyric button while a lyric display is up.
    void setLyricShown(bool shown);

Q_SIGNALS:
    void coverClicked();
    void lyricClicked();

private:
    QWidget* makeCover();
    QBoxLayout* makeSongColumn();
    QBoxLayout* makeButtonRow();
    void updateSongButtons();
    void songListShowOrHidden();

    QualityButton* const btnLess_;
    ZVButton* const btnDownload_;
    ZVButton* const btnAddToPlaylist_;
    ZVButton* const btnShare_;
    ZVButton* const btnLyric_;
    ZVButton* const btnPlaylist_;
    zv::Popover* popoverSongList_ = nullptr;
};
