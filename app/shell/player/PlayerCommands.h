#pragma once

#include "platform/Shared.h"

#include <QObject>

/// What the listener can do to the playing song, the same from the play bar, the menus, the mini player, the
/// full-screen player and the Touch Bar. Messages go to the window that the listener is looking at.
class PlayerCommands : public QObject {
    Q_OBJECT

public:
    static PlayerCommands& shared() { return zv::shared<PlayerCommands>(); }

    // These four share the click guard.
    void playAction();
    void playPreviousItemAction();
    void playNextItemAction();
    void playModeChangeAction();

    /// The earlier volume is not remembered.
    void volumnMute();
    void volumnUp();
    void volumnDown();

    /// A progress control is being dragged: every display shows this fraction of the song, but nothing seeks yet.
    void sliderChangeUpdateCurrentTime(float fraction);
    void playSliderDidClick(float fraction);

    void favorityClick();
    void downloadClick();

Q_SIGNALS:
    void positionPreviewed(float fraction);
};
