#pragma once

#include <QObject>

class AppMenu;
class ZVPlayerWindow;

enum class ZVWindowMode { Normal = 0, Mini = 1, FullScreen = 2 };

/// Which of the player's three faces the listener sees, and the ways between them.
class WindowModes : public QObject {
    Q_OBJECT

public:
    WindowModes(ZVPlayerWindow& window, const AppMenu& menu);

    [[nodiscard]] ZVWindowMode mode() const { return mode_; }

    /// Does nothing in full screen.
    void showMiniWindow();
    void showNormalWindow();
    void miniModeOrDefaultMode();
    void toggleFullScreen();

    /// Brings the window of the current mode back.
    void reOpenWindow();

    /// The window of the current mode, on which messages are shown.
    [[nodiscard]] QWidget* currentShowTypeWindow() const;

Q_SIGNALS:
    void modeChanged(ZVWindowMode mode);

private:
    void setMode(ZVWindowMode mode);
    static void quitUnlessReachable();

    ZVPlayerWindow& window_;
    const AppMenu& menu_;
    ZVWindowMode mode_ = ZVWindowMode::Normal;
};
