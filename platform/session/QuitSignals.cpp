/*
 * Carries a termination signal out of its handler, where little may be called, through an eventfd
 * to the event loop, which then exits.
 */
#include "platform/session/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

namespace zv {
namespace {

int wakeUp = -1;

void onSignal(int)
{
    // The interrupted code may be about to read errno, which the write can change.
    const int interruptedError = errno;
    eventfd_write(wakeUp, 1);
    errno = interruptedError;
}

} // namespace

void quitOnTerminationSignals()
{
    wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        // The counter is not read back, so the descriptor stays readable and would activate the
        // notifier again.
        notifier->setEnabled(false);
        QCoreApplication::exit(); // unlike quit(), no open dialog can hold this up
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace zv
