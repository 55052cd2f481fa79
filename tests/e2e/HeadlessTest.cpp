#include "tests/support/Home.h"
#include "tests/support/Wait.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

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
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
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
};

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
    };
    for (const auto& [variables, found] : cases) {
        Client client(variables);
        ASSERT_TRUE(test::waitUntil([&] { return client.hasEnded(); })) << variables.join(' ').toStdString();
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << variables.join(' ').toStdString();
        EXPECT_EQ(client.exitCode(), 1) << variables.join(' ').toStdString();
        EXPECT_EQ(client.readAllStandardError().trimmed(), "Zeva Music needs a desktop session, but " + found + '.');
    }
}

TEST(Headless, APlatformWithoutADisplayStillStarts)
{
    Client client({"QT_QPA_PLATFORM=offscreen"});
    EXPECT_TRUE(test::waitUntil([] {
        return QFile::exists(test::Home::current().path(".local/share/zeva-music/Caches/DocumentData/cloud.db"));
    }));
    EXPECT_FALSE(client.hasEnded());
}

} // namespace
