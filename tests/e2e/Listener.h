#pragma once

#include "tests/support/Process.h"

#include <QPoint>

#include <functional>
#include <optional>

namespace test {

/// Somebody at a `Desktop` who starts the real program and uses it from outside: with the X server's pointer and
/// keyboard, and with the desktop's media controls. Points are in the main window.
class Listener {
public:
    /// Starts the client and waits for its window.
    void start();
    /// True when the client left by itself with status 0.
    [[nodiscard]] bool endSession();
    [[nodiscard]] bool quitFromTheKeyboard();

    void click(QPoint point, int times = 1) const;
    void press(const QString& keys) const;
    void type(const QString& text) const;
    /// A property of the main window as the window manager and the client set it, as in `windowProperty("WM_NAME")`.
    [[nodiscard]] QString windowProperty(const QString& name) const;
    /// Where the main window is on the screen; `moveWindow` puts it elsewhere through the window manager, as a drag by
    /// its title bar does. `hasTheKeyboard` tells whether it is the active window.
    [[nodiscard]] QPoint windowPlace() const;
    void moveWindow(QPoint place) const;
    [[nodiscard]] bool hasTheKeyboard() const;

    /// Repeats a gesture until it has its effect, as somebody does who cannot see whether a page has come yet.
    [[nodiscard]] static bool tryUntil(const std::function<void()>& gesture, const std::function<bool()>& effect);

    /// What the desktop is told of the song, as in `nowPlaying("title")`.
    [[nodiscard]] static QString nowPlaying(const QString& field);
    [[nodiscard]] static bool isPlaying() { return nowPlaying("status") == u"Playing"; }
    [[nodiscard]] static double position();

private:
    std::optional<Process> client_;
    QString window_;
};

} // namespace test
