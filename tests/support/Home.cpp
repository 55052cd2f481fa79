/*
 * Gives a test its own home folder by pointing HOME and the XDG variables at a temporary one, and
 * its own service address by writing the client's settings file there. One pointer names the
 * current home, and each home remembers the one before it, so nested homes must end in reverse
 * order. The client's shared instances are shut down before each change, so that they start again
 * from the new files.
 */
#include "tests/support/Home.h"

#include "platform/Files.h"
#include "platform/Shared.h"

#include <QFile>

namespace test {
namespace {

Home* currentHome = nullptr;

/// Nothing listens on the discard port, so a test without a service never reaches the developer's own.
constexpr auto kNoService = "http://127.0.0.1:9/";

QString serviceSettingsPath()
{
    return zv::settingsFolder() + "/service.ini";
}

void writeServiceAddress(const QString& baseAddress)
{
    // The path follows the environment, so the wanted home must already be entered.
    if (!zv::writeFileAtomically(serviceSettingsPath(), "[addresses]\nall=" + baseAddress.toUtf8() + '\n'))
        qFatal("cannot prepare the test's home folder");
}

} // namespace

void detachFromDesktop()
{
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_SCALE_FACTOR", "http_proxy", "https_proxy"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    qputenv("LC_ALL", "C.UTF-8");
}

// previous_ is taken in the initializer list, before enter() puts this home in its place.
Home::Home() : previous_(currentHome)
{
    enter();
    writeServiceAddress(kNoService);
}

Home::~Home()
{
    // The folder is removed only after this body, so the shared instances can still write their
    // files while shutting down.
    zv::shutDownShared();
    currentHome = nullptr;
    if (previous_)
        previous_->enter();
}

Home& Home::current()
{
    return *currentHome;
}

void Home::enter()
{
    // Comes before the variables change, so that what is saved on the way out lands in the old
    // home.
    zv::shutDownShared();
    currentHome = this;
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"},
        {"XDG_RUNTIME_DIR", ".run"},
    };
    for (const auto& [variable, folder] : folders) {
        zv::makePrivateFolder(path(folder));
        qputenv(variable, QFile::encodeName(path(folder)));
    }
}

QString Home::path(const QString& relative) const
{
    return relative.isEmpty() ? folder_.path() : folder_.filePath(relative);
}

void restartClient()
{
    zv::shutDownShared();
}

void useService(const QString& baseAddress)
{
    // The old client ends first; the next one finds the new address when it reads the table.
    restartClient();
    writeServiceAddress(baseAddress);
}

QString builtProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

} // namespace test
