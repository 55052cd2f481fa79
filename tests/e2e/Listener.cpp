/*
 * Works the client from outside by running small tools and reading the text they print: xdotool
 * for the pointer, the keys and window moves, xprop and xwininfo for the window, playerctl for the
 * song. `start` has to come first, since it fills in the process and the window id that the calls
 * on the window use; the static functions need neither.
 */
#include "tests/e2e/Listener.h"

#include "tests/support/Home.h"
#include "tests/support/Wait.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace test {

void Listener::start()
{
    client_.emplace(builtProgram("zeva-music"));
    const QString process = QString::number(client_->processId());
    // The active window must belong to the new process before its id is read, or `window_` could
    // name another program's window.
    if (!waitUntil([&] { return output("xdotool", {"getactivewindow", "getwindowpid"}) == process; }))
        throw std::runtime_error("the client showed no window");
    window_ = output("xdotool", {"getactivewindow"});
}

bool Listener::endSession()
{
    return client_->stop();
}

bool Listener::quitFromTheKeyboard()
{
    press("ctrl+q");
    // Exit status and exit code mean something once the process has ended, so the wait stands
    // first in the chain.
    return waitUntil([&] { return client_->state() == QProcess::NotRunning; }) &&
           client_->exitStatus() == QProcess::NormalExit && client_->exitCode() == 0;
}

void Listener::click(QPoint point, int times) const
{
    output("xdotool", {"mousemove", "--window", window_, QString::number(point.x()), QString::number(point.y()),
                       "click", "--repeat", QString::number(times), "--delay", "30", "1"});
}

void Listener::press(const QString& keys) const
{
    // No window is named here, so the keys go to whichever one has the keyboard.
    output("xdotool", {"key", keys});
}

void Listener::type(const QString& text) const
{
    output("xdotool", {"type", text});
}

QString Listener::windowProperty(const QString& name) const
{
    return output("xprop", {"-id", window_, name});
}

QPoint Listener::windowPlace() const
{
    // Where its content is, as `moveWindow` takes it: lines such as "Absolute upper-left X:  40".
    const QStringList lines = output("xwininfo", {"-id", window_}).split('\n');
    // From "Absolute upper-left X:  40" the part after the name is trimmed and read as 40; an axis
    // without such a line gives -1.
    const auto value = [&](const QString& axis) {
        const QString name = "Absolute upper-left " + axis + ':';
        for (const QString& line : lines) {
            if (line.trimmed().startsWith(name))
                return line.trimmed().sliced(name.size()).trimmed().toInt();
        }
        return -1;
    };
    return {value("X"), value("Y")};
}

void Listener::moveWindow(QPoint place) const
{
    output("xdotool", {"windowmove", window_, QString::number(place.x()), QString::number(place.y())});
}

bool Listener::hasTheKeyboard() const
{
    return output("xdotool", {"getactivewindow"}) == window_;
}

bool Listener::tryUntil(const std::function<void()>& gesture, const std::function<bool()>& effect)
{
    // Long enough that a gesture which was taken is not made again, even on a busy machine.
    constexpr auto kPatience = 3s;
    constexpr int kTries = 10;
    // The gesture comes before the first look at the effect, so it is made at least once; ten
    // tries of 3 s give up after about half a minute.
    for (int tries = 0; tries < kTries; ++tries) {
        gesture();
        if (waitUntil(effect, kPatience))
            return true;
    }
    return false;
}

QString Listener::nowPlaying(const QString& field)
{
    return output("playerctl", {"--no-messages", "metadata", "--format", "{{" + field + "}}"});
}

double Listener::position()
{
    // Text that is not a number, such as an empty answer, reads as 0.
    return output("playerctl", {"--no-messages", "position"}).toDouble();
}

} // namespace test
