/*
 * Exercises the job queue of a worker thread, calls handed to the main thread, and observer lists.
 * The queue tests drive a worker that takes a job and then waits for a permit, so the test decides
 * when the queue drains. The other two append letters to one string, whose final order shows what
 * ran and when.
 */
#include "comm/thread/ActiveObj.h"
#include "comm/thread/AsyncHelper.h"
#include "comm/thread/ZVMessageCenterObserves.h"
#include "platform/Dispatch.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <future>
#include <semaphore>

using namespace std::chrono_literals;

namespace {

/// Does one job for each permit that it is given.
class Worker : public ActiveObj<int> {
public:
    // The thread calls this class's overrides and uses its members, so it must end before they are
    // destroyed; the base destructor would be too late.
    ~Worker() override { Stop(); }

    std::counting_semaphore<> permits{0};
    std::atomic<bool> started = false;
    std::atomic<int> next = 0;

private:
    void OnThreadStart() override { started = true; }
    void OnThreadStop() override {}
    void OnJob(std::unique_ptr<int> job) override
    {
        permits.acquire();
        EXPECT_EQ(*job, next++);
    }
};

constexpr int kCapacity = Worker::kCapacity;

} // namespace

TEST(ActiveObj, AFullQueueHoldsTheProducerAndLosesNothing)
{
    Worker worker;
    ASSERT_EQ(worker.Start(), 0);
    EXPECT_TRUE(worker.started);

    // One job is in the worker's hands.
    for (int i = 0; i <= kCapacity; ++i)
        worker.Post(std::make_unique<int>(i));
    // kCapacity jobs wait and one is held, so this post, number kCapacity + 2, can return only
    // after a permit lets the worker take another job.
    auto late = std::async(std::launch::async, [&] { return worker.Post(std::make_unique<int>(kCapacity + 1)); });
    EXPECT_EQ(late.wait_for(30ms), std::future_status::timeout);

    worker.permits.release(kCapacity + 2);
    EXPECT_TRUE(late.get());
    EXPECT_TRUE(test::waitUntil([&] { return worker.next == kCapacity + 2; }));
}

TEST(ActiveObj, AFullQueueWithoutAWorkerRefusesInsteadOfHanging)
{
    Worker worker;
    for (int i = 0; i < kCapacity; ++i)
        ASSERT_TRUE(worker.Post(std::make_unique<int>(i)));
    EXPECT_FALSE(worker.Post(std::make_unique<int>(0)));
}

TEST(AsyncHelper, RunsCallsOnTheMainThreadInOrder)
{
    QString calls;
    const auto record = [&](char c) { return [&calls, c] { calls += zv::isMainThread() ? c : '!'; }; };
    auto seenByWorker = std::async(std::launch::async, [&] {
        AsyncHelper::performCallback(record('a'));
        AsyncHelper::synPerformCallback(record('b'));
        return calls;
    });
    // The worker blocks in its second call until the main thread runs it, so the main thread must
    // not block in get() first.
    ASSERT_TRUE(test::waitUntil([&] { return seenByWorker.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(seenByWorker.get(), "ab");
}

TEST(ZVMessageCenterObserves, NotifiesByTypeAndSkipsAnObserverRemovedMeanwhile)
{
    ZVMessageCenterObserves list;
    QString calls;
    const auto record = [&](char c) { return [&calls, c](const void*, int, const QVariant&) { calls += c; }; };
    const int first = 0, second = 0;
    list.registObserver(&first, 1, record('x'));
    list.registObserver(&second, 1, record('b'));
    list.registObserver(&second, 2, record('c'));
    // Replaces 'x', since observer and type are the same.
    list.registObserver(&first, 1, record('a'));

    list.notifyObserversForType(1);
    list.notifyObserversForId(&second, 2);
    EXPECT_EQ(calls, "abc");

    // Replaces 'a' and runs before the entries of second, which must then be skipped although the
    // round has begun.
    list.registObserver(&first, 1, [&](const void*, int, const QVariant&) { list.unregistObserver(&second); });
    list.notifyObserversWithData({});
    EXPECT_EQ(calls, "abc");
}
