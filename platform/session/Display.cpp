#include "platform/session/Display.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zv {
namespace {

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A platform or display named on the command line is Qt's to find.
bool choosesOnTheCommandLine(int argc, char** argv)
{
    constexpr std::string_view kOptions[] = {"-platform", "--platform", "-display", "--display"};
    return std::any_of(argv + 1, argv + argc, [&](const char* argument) {
        return std::ranges::find(kOptions, argument) != std::end(kOptions);
    });
}

std::string lowercase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

/// The platforms that Qt tries in turn, without their options and in lower case, as Qt compares them; Qt skips the
/// empty entries of a list. Without a list, Qt tries Wayland first in a Wayland session, then X11 in any case.
std::vector<std::string> platformsToTry()
{
    const std::string_view named = environment("QT_QPA_PLATFORM");
    if (named.empty()) {
        if (std::getenv("WAYLAND_DISPLAY") || environment("XDG_SESSION_TYPE") == "wayland")
            return {"wayland", "xcb"};
        return {"xcb"};
    }
    std::vector<std::string> platforms;
    for (const auto entry : std::views::split(named, ';')) {
        const std::string_view platform(entry.begin(), entry.end());
        if (!platform.empty())
            platforms.push_back(lowercase(platform.substr(0, platform.find(':'))));
    }
    return platforms;
}

bool isX11(std::string_view platform)
{
    return platform == "xcb";
}

bool isWayland(std::string_view platform)
{
    return platform.starts_with("wayland");
}

/// Sends standard error nowhere while it lives.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }

    ~QuietStandardError()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }

    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

bool canOpenX11(const std::string& display)
{
    // libxcb writes the server's reason for a refusal, such as a wrong cookie, to standard error itself, which would
    // come before the one sentence that says what is missing.
    const QuietStandardError quiet;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

/// As the Wayland client library connects: to a socket handed over, or to the display's socket in the runtime folder.
bool canOpenWayland(const std::string& display)
{
    if (!environment("WAYLAND_SOCKET").empty())
        return true;
    std::string path = display;
    if (!path.starts_with('/')) {
        const std::string_view folder = environment("XDG_RUNTIME_DIR");
        if (folder.empty())
            return false;
        path = std::string(folder) + '/' + display;
    }
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool opened = server >= 0 && connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (server >= 0)
        close(server);
    return opened;
}

} // namespace

void preferX11()
{
    if (!environment("DISPLAY").empty() && environment("QT_QPA_PLATFORM").empty())
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
}

std::optional<std::string> missingDisplay(int argc, char** argv)
{
    const std::vector<std::string> platforms = platformsToTry();
    // Any other platform, such as offscreen or a frame buffer, starts without a display, and Qt goes on to it; a list
    // that names none is Qt's to refuse.
    if (choosesOnTheCommandLine(argc, argv) || platforms.empty() ||
        !std::ranges::all_of(platforms,
                             [](std::string_view platform) { return isX11(platform) || isWayland(platform); }))
        return {};

    std::vector<std::string> unset;
    std::vector<std::string> unopened;
    // Whether the display that a variable names opens; where it is not set, the fallback is tried if there is one.
    const auto opens = [&](const char* variable, const char* fallback, bool (*open)(const std::string&)) {
        const char* named = std::getenv(variable);
        const std::string display = named ? named : "";
        if (display.empty() ? !named && fallback && open(fallback) : open(display))
            return true;
        if (display.empty())
            unset.emplace_back(variable);
        else
            unopened.push_back(std::string(variable) + '=' + display);
        return false;
    };
    if (std::ranges::any_of(platforms, isX11) && opens("DISPLAY", nullptr, canOpenX11))
        return {};
    // Without a name, the Wayland client library looks for the first display.
    if (std::ranges::any_of(platforms, isWayland)) {
        if (opens("WAYLAND_DISPLAY", "wayland-0", canOpenWayland))
            return {};
    } else if (environment("QT_QPA_PLATFORM").empty()) {
        // Qt's own choice leaves Wayland out where nothing says that the session is one.
        unset.emplace_back("WAYLAND_DISPLAY");
    }

    std::string found;
    if (!unopened.empty())
        found = unopened.front() + (unopened.size() > 1 ? " and " + unopened[1] : "") + " could not be opened";
    if (!unset.empty()) {
        found += found.empty() ? "" : " and ";
        found += unset.size() > 1 ? "neither " + unset[0] + " nor " + unset[1] + " is set" : unset[0] + " is not set";
    }
    return "Zeva Music needs a desktop session, but " + found + '.';
}

} // namespace zv
