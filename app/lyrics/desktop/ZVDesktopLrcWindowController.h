#pragma once

#include "app/lyrics/desktop/ZVDesktopLrcWindow.h"
#include "platform/Shared.h"
#include "platform/Timer.h"

#include <functional>

class ZVButton;
class ZVDesktopLrcSettingController;

/// The desktop lyric: the line being sung, floating above all windows. Under the pointer it gets a dark card with a
/// settings and a close button. It follows the player by itself; the main window shows and hides `window()`.
class ZVDesktopLrcWindowController : public QObject {
    Q_OBJECT

public:
    static ZVDesktopLrcWindowController& shareWindowController() { return zv::shared<ZVDesktopLrcWindowController>(); }
    ZVDesktopLrcWindowController();
    ~ZVDesktopLrcWindowController() override;

    [[nodiscard]] ZVDesktopLrcWindow* window() { return &window_; }

    /// What the close button does. The window does not hide itself.
    void setDesktopLrcCloseBlock(std::function<void()> block) { desktopLrcCloseBlock_ = std::move(block); }

    /// Lifts the window above `area`, a strip that floats at the foot of the screen too, if it lies over it.
    void keepClearOf(const QRect& area);

private:
    void placeWindow();
    void setUpLyricLine();
    void addButtons();
    void updateWindow(bool decorated);
    void checkHover();
    void closeButtonClick();
    void settingButtonClick();

    ZVDesktopLrcWindow window_;
    ZVButton* btnSetting_ = nullptr;
    ZVButton* btnClose_ = nullptr;
    ZVDesktopLrcSettingController& lrcSetController_;
    std::function<void()> desktopLrcCloseBlock_;
    zv::Timer hoverCheck_;
};
