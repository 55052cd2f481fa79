/*
 * Starts the real servers that a test asks for, and points this process at them through
 * environment variables, which the programs started later inherit. Each start method launches a
 * server, sets its variable and then polls a command-line client until the server shows itself, so
 * the constructor returns to a desktop that is ready for use. The servers belong to the object and
 * end with it, newest first, except the bus, which is shared by all desktops of the process.
 */
#include "tests/support/Desktop.h"

#include "platform/Files.h"
#include "platform/Secrets.h"
#include "tests/support/Home.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace test {
namespace {

/// No service folders: the bus starts nothing behind the test's back.
constexpr auto kBusConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:abstract=%1</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

constexpr auto kKeyringName = "org.freedesktop.secrets";
const QStringList kListNames{"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                             "org.freedesktop.DBus.ListNames"};

void awaitOutput(const QString& expected, const QString& program, const QStringList& arguments)
{
    // The program is run afresh for each try, since one run shows only that moment. A timeout
    // records a failure but does not throw, so the caller carries on.
    EXPECT_TRUE(waitUntil([&] { return output(program, arguments).contains(expected); }))
        << program.toStdString() << " never said " << expected.toStdString();
}

} // namespace

Desktop::Desktop(Parts parts)
{
    // The bus comes before the keyring, which claims its name there.
    if (parts.bus || parts.keyring)
        startBus();
    if (parts.display)
        startDisplay(parts.scale);
    if (parts.sound)
        startSound();
    if (parts.keyring)
        startKeyring();
}

Desktop::~Desktop()
{
    // The client is shut down while its servers still run. They then go from the back, so the
    // window manager ends before its display, and the variables are reset last.
    restartClient();
    while (!servers_.empty())
        servers_.pop_back();
    detachFromDesktop();
}

Process& Desktop::start(const QString& program, const QStringList& arguments)
{
    // The reference stays valid when the vector grows, because only the pointers move.
    return *servers_.emplace_back(std::make_unique<Process>(program, arguments, true));
}

void Desktop::startDisplay(int scale)
{
    // The screen grows with the scale: at 2 it is 2880x1800 pixels, which Qt programs with a
    // factor of 2 see as 1440x900.
    const QString screen = QString("%1x%2x24").arg(1440 * scale).arg(900 * scale);
    Process& server = start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    // Xvfb picks a free display and prints its number, so "99" becomes ":99". This must be set
    // before openbox starts, which finds its display through it.
    qputenv("DISPLAY", ':' + server.awaitLine());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    start("openbox", {});
    awaitOutput("window id", "xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
}

void Desktop::startBus()
{
    // It lasts as long as the process, which the keyring's client library ends when its bus goes away.
    static const QByteArray address = [this] {
        // The configuration lies in the first desktop's folder, which goes before the bus does.
        // The socket is abstract and has no file there, so it outlives the folder.
        const QString configuration = folder_.filePath("bus.conf");
        EXPECT_TRUE(zv::writeFileAtomically(configuration, QString(kBusConfiguration).arg(folder_.path()).toUtf8()));
        static auto* const daemon =
            new Process("dbus-daemon", {"--config-file", configuration, "--nofork", "--print-address"}, true);
        return daemon->awaitLine();
    }();
    // Set for each desktop, because the destructor of the one before has overwritten it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

void Desktop::startSound()
{
    const QString socket = folder_.filePath("pulse");
    start("pulseaudio", {"-n", "--exit-idle-time=-1", "--disable-shm", "--use-pid-file=false", "-L",
                         "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                         "module-null-sink sink_name=speakers rate=44100 norewinds=1"});
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
    awaitOutput("speakers", "pactl", {"list", "short", "sinks"});
}

void Desktop::startKeyring()
{
    // Each test's keyring is a new one, which refuses the sessions opened with those before it.
    zv::Secrets::forgetKeyringSession();
    launchKeyring();
}

void Desktop::restartKeyring()
{
    // Needs a desktop that was made with a keyring; otherwise keyring_ is null.
    keyring_->stop();
    std::erase_if(servers_, [this](const auto& server) { return server.get() == keyring_; });
    // The old name must leave the bus first, or the wait in launchKeyring() could be satisfied by
    // the daemon that has just ended.
    EXPECT_TRUE(waitUntil([] { return !output("dbus-send", kListNames).contains(kKeyringName); }));
    launchKeyring();
}

void Desktop::launchKeyring()
{
    keyring_ = &start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    keyring_->write("password of the test keyring");
    // The daemon reads the password up to the end of its input, so the channel has to be closed.
    // The password is the same each time, which lets a restarted daemon open the same files.
    keyring_->closeWriteChannel();
    awaitOutput(kKeyringName, "dbus-send", kListNames);
}

} // namespace test
