#include "tests/support/Home.h"
#include "tests/support/Process.h"
#include "tests/support/Wait.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <csignal>
#include <sys/prctl.h>

namespace {

/// A display number with no X server behind it.
QString absentDisplay()
{
    int number = 90;
    while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) ||
           QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
        ++number;
    return QString(":%1").arg(number);
}

/// The client, started from a terminal with these variables of the desktop's and none of the others.
class Client : public QProcess {
public:
    explicit Client(const QStringList& variables)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            environment.remove(name);
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        setProcessEnvironment(environment);
        setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        start(test::builtProgram("zeva-music"));
        EXPECT_TRUE(waitForStarted());
    }

    ~Client() override
    {
        kill();
        waitForFinished();
    }

    bool hasEnded() const { return state() == NotRunning; }

    /// Asks it to quit, as the desktop does at log-out; true when it then leaves with status 0.
    bool quits()
    {
        terminate();
        return test::waitUntil([&] { return hasEnded(); }) && exitStatus() == NormalExit && exitCode() == 0;
    }
};

QString randomCookie()
{
    QByteArray cookie(16, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(cookie.data()), cookie.size() / 4);
    return cookie.toHex();
}

/// An X server that lets in only the programs that show its cookie, as a desktop's does. While it lives, this process
/// points at it, so that the X tools that a test runs reach it.
class CookieDisplay {
public:
    CookieDisplay()
    {
        const QString cookie = randomCookie();
        // The server takes every cookie of its file, whatever display it is filed under.
        addCookie(folder_.filePath("server"), ":0", cookie);
        server_.emplace("Xvfb",
                        QStringList{"-displayfd", "1", "-auth", folder_.filePath("server"), "-nolisten", "tcp",
                                    "-noreset", "-screen", "0", "1280x800x24"},
                        true);
        display_ = ':' + server_->awaitLine();
        addCookie(authority(), display_, cookie);
        addCookie(wrongAuthority(), display_, randomCookie());
        qputenv("DISPLAY", display_.toUtf8());
        qputenv("XAUTHORITY", QFile::encodeName(authority()));
    }

    ~CookieDisplay()
    {
        qunsetenv("DISPLAY");
        qunsetenv("XAUTHORITY");
    }

    QString display() const { return display_; }
    QString authority() const { return folder_.filePath("authority"); }
    QString wrongAuthority() const { return folder_.filePath("wrong"); }

    /// Whether the program shows a window here.
    bool showsWindowOf(const QProcess& program) const
    {
        return !test::output("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())})
                    .isEmpty();
    }

private:
    static void addCookie(const QString& file, const QString& display, const QString& cookie)
    {
        test::output("xauth", {"-q", "-f", file, "add", display, ".", cookie});
        EXPECT_TRUE(QFile::exists(file)) << "xauth wrote no " << file.toStdString();
    }

    QTemporaryDir folder_;
    std::optional<test::Process> server_;
    QString display_;
};

/// A Wayland compositor without a screen, listening in the runtime folder, which logs every request of its clients.
class HeadlessCompositor {
public:
    explicit HeadlessCompositor(const QString& socket = "wayland-headless")
        : socket_(socket), log_(folder_.filePath("requests.log")),
          server_("weston",
                  {"--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0", "--log=" + log_,
                   "--logger-scopes=proto"},
                  true)
    {
        EXPECT_TRUE(test::waitUntil([&] {
            return QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + socket);
        })) << "weston never listened";
    }

    QString socket() const { return socket_; }

    /// How many windows of this title it has shown: top-level surfaces that were given a picture after their title.
    int windowsShown(const QString& title) const
    {
        static const QRegularExpression kRequest(R"(\] client (\S+) rq (\w+@\d+)\.(\w+)\((.*)\)$)");
        static const QRegularExpression kObject(R"(\w+@\d+)");
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        // Objects are named with their client's address, since each client numbers its own.
        std::map<QString, QString> surfaceOf; // of each xdg_surface and xdg_toplevel
        std::map<QString, bool> titled;       // surfaces that have the title and no picture yet
        int shown = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const auto request = kRequest.match(QString::fromUtf8(line));
            if (!request.hasMatch())
                continue;
            const QString client = request.captured(1) + ' ';
            const QString object = client + request.captured(2);
            const QString name = request.captured(3);
            QStringList arguments;
            for (auto it = kObject.globalMatch(request.captured(4)); it.hasNext();)
                arguments << client + it.next().captured();
            if (name == "get_xdg_surface" && arguments.size() == 2)
                surfaceOf[arguments[0]] = arguments[1];
            else if (name == "get_toplevel" && arguments.size() == 1)
                surfaceOf[arguments[0]] = surfaceOf[object];
            else if (name == "set_title" && request.captured(4) == '"' + title + '"')
                titled[surfaceOf[object]] = true;
            else if (name == "attach" && request.captured(4).startsWith("wl_buffer@") && titled[object]) {
                titled[object] = false;
                ++shown;
            }
        }
        return shown;
    }

private:
    QTemporaryDir folder_;
    QString socket_;
    QString log_;
    test::Process server_;
};

void expectRefusal(const QStringList& variables, const QString& found)
{
    Client client(variables);
    const std::string trace = variables.join(' ').toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return client.hasEnded(); })) << trace;
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << trace;
    EXPECT_EQ(client.exitCode(), 1) << trace;
    EXPECT_EQ(client.readAllStandardError().trimmed(), "Zeva Music needs a desktop session, but " + found + '.')
        << trace;
}

TEST(Headless, TheClientSaysWhatDisplayItLookedForAndLeavesWithStatus1)
{
    const QString display = absentDisplay();
    const struct {
        QStringList variables;
        QString found;
    } cases[] = {
        {{}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{"DISPLAY=" + display}, "DISPLAY=" + display + " could not be opened and WAYLAND_DISPLAY is not set"},
        {{"WAYLAND_DISPLAY=wayland-nowhere"},
         "WAYLAND_DISPLAY=wayland-nowhere could not be opened and DISPLAY is not set"},
        {{"DISPLAY=" + display, "WAYLAND_DISPLAY=wayland-nowhere"},
         "DISPLAY=" + display + " and WAYLAND_DISPLAY=wayland-nowhere could not be opened"},
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display}, "DISPLAY=" + display + " could not be opened"},
        // Qt skips empty entries and compares names in lower case.
        {{"QT_QPA_PLATFORM=xcb;", "DISPLAY=" + display}, "DISPLAY=" + display + " could not be opened"},
        {{"QT_QPA_PLATFORM=XCB", "DISPLAY=" + display}, "DISPLAY=" + display + " could not be opened"},
    };
    for (const auto& [variables, found] : cases)
        expectRefusal(variables, found);
}

TEST(Headless, APlatformWithoutADisplayStillStarts)
{
    Client client({"QT_QPA_PLATFORM=offscreen"});
    EXPECT_TRUE(test::waitUntil([] {
        return QFile::exists(test::Home::current().path(".local/share/zeva-music/Caches/DocumentData/cloud.db"));
    }));
    EXPECT_FALSE(client.hasEnded());
}

TEST(Headless, AnXDisplayThatRefusesTheCookieIsNamedInOneSentence)
{
    const CookieDisplay x;
    // A cookie of another server's, and none at all.
    for (const QString& authority : {x.wrongAuthority(), x.authority() + "-missing"})
        expectRefusal({"DISPLAY=" + x.display(), "XAUTHORITY=" + authority},
                      "DISPLAY=" + x.display() + " could not be opened and WAYLAND_DISPLAY is not set");
}

TEST(Headless, AWaylandDisplayThatNothingNamesIsNotTried)
{
    // Qt tries Wayland only where a variable says that the session is one, though the client library would find this.
    const HeadlessCompositor wayland("wayland-0");
    expectRefusal({}, "neither DISPLAY nor WAYLAND_DISPLAY is set");
}

TEST(Headless, TheClientShowsItsWindowOnTheDesktopsDisplayAndStaysUntilAskedToQuit)
{
    const CookieDisplay x;
    const HeadlessCompositor wayland;
    const QStringList onX{"DISPLAY=" + x.display(), "XAUTHORITY=" + x.authority()};
    const QStringList onWayland{"WAYLAND_DISPLAY=" + wayland.socket()};
    const struct {
        QStringList variables;
        bool isOnX;
    } cases[] = {
        {onX, true},
        {onWayland, false},
        // A Wayland session with XWayland: the desktop lyric and the mini player can place themselves only on X.
        {onX + onWayland + QStringList{"XDG_SESSION_TYPE=wayland"}, true},
    };
    for (const auto& [variables, isOnX] : cases) {
        const std::string trace = variables.join(' ').toStdString();
        const int shownOnWayland = wayland.windowsShown("Zeva音乐");
        Client client(variables);
        const auto isOnWayland = [&] { return wayland.windowsShown("Zeva音乐") > shownOnWayland; };
        EXPECT_TRUE(test::waitUntil([&] { return x.showsWindowOf(client) || isOnWayland() || client.hasEnded(); }))
            << trace;
        ASSERT_FALSE(client.hasEnded()) << trace << ": " << client.readAllStandardError().toStdString();
        EXPECT_EQ(x.showsWindowOf(client), isOnX) << trace;
        EXPECT_EQ(isOnWayland(), !isOnX) << trace;
        EXPECT_TRUE(client.quits()) << trace;
    }
}

} // namespace
