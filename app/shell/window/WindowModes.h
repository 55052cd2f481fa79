#pragma once

#include <QObject>

#include <memory>

class AppMenu;
class ZVFullScreenViewController;
class ZVMiniWindowController;
class ZVPlayerWindow;

enum class ZVWindowMode { Normal = 0, Mini = 1, FullScreen = 2 };

/// Which of the player's three faces the listener sees, and the ways between them. The mini player and the
/// full-screen page are made when first asked for.
class WindowModes : public QObject {
    Q_OBJECT

public:
    WindowModes(ZVPlayerWindow& window, const AppMenu& menu);
    ~WindowModes() override;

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
    void makeMiniWindow();
    void mainWindowClosed();

    ZVPlayerWindow& window_;
    const AppMenu& menu_;
    ZVWindowMode mode_ = ZVWindowMode::Normal;
    std::unique_ptr<ZVMiniWindowController> miniWindowController_;
    std::unique_ptr<ZVFullScreenViewController> fullScreenPage_;
};
