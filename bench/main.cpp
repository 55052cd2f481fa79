#include "tests/support/Home.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

QtMessageHandler printMessage = nullptr;

/// The benchmarks drive the client with no desktop: the offscreen platform says of every window with a size limit that
/// it cannot pass it on, and every sign-in finds no keyring. Both are true of this set-up alone and would break up the
/// table, so they are dropped; every other message prints.
void dropSetUpNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isSetUpNotice =
        (type == QtWarningMsg && message == u"This plugin does not support propagateSizeHints()") ||
        (type == QtInfoMsg && message.startsWith(u"no keyring, so the sign-in will not be remembered"));
    if (!isSetUpNotice)
        printMessage(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    test::detachFromDesktop();
    printMessage = qInstallMessageHandler(dropSetUpNotices);
    const test::Home home;
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    test::restartClient();
}
