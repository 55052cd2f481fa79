#include "tests/support/Process.h"

#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace test {

Process::Process(const QString& program, const QStringList& arguments, bool quiet,
                 const QProcessEnvironment& environment)
{
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    setProcessEnvironment(environment);
    if (quiet)
        setStandardErrorFile(nullDevice());
    else
        setProcessChannelMode(ForwardedErrorChannel);
    start(program, arguments);
    EXPECT_TRUE(waitForStarted()) << "cannot start " << program.toStdString();
}

Process::~Process()
{
    stop();
}

QByteArray Process::awaitLine()
{
    while (!canReadLine() && waitForReadyRead()) {
    }
    return readLine().trimmed();
}

bool Process::stop()
{
    if (state() != NotRunning) {
        terminate();
        if (!waitForFinished()) {
            kill();
            waitForFinished();
        }
    }
    return exitStatus() == NormalExit && exitCode() == 0;
}

QString output(const QString& program, const QStringList& arguments)
{
    Process process(program, arguments, true);
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }))
        << program.toStdString() << " hangs";
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace test
