/*
 * Polls a condition or drains background jobs while running Qt events on the calling thread, so
 * work that finishes through posted events can complete.
 */
#include "tests/support/Wait.h"

#include "platform/Dispatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

namespace test {
namespace {

void runEvents()
{
    QCoreApplication::processEvents();
    // With no event loop running, processEvents() leaves deleteLater() objects alive, so their
    // deletions are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runEvents();
    }
    return true;
}

void settle()
{
    // A job often posts a follow-up, which may post one more.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        // Jobs finish first, so the events they posted run in the same round.
        zv::waitForBackgroundJobs();
        runEvents();
    }
}

} // namespace test
