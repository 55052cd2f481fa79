/*
 * Tests how work and answers move between threads: callbacks, a serial queue, worker pools,
 * timers, notifications and shared objects. Jobs record what they did in locals captured by
 * reference, so a test has to drain, settle or stop them before it compares the results and before
 * those locals end. Where timing matters, the steps are ordered so that a job is known to be
 * waiting, running or dropped at the moment under test.
 */
#include "platform/Callback.h"
#include "platform/Latest.h"
#include "platform/Notifications.h"
#include "platform/SerialQueue.h"
#include "platform/Shared.h"
#include "platform/Timer.h"
#include "platform/WorkerPool.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <future>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Callback, RunsLaterOnTheMainThreadAndNeverAfterItsOwner)
{
    std::vector<int> answers;
    auto owner = std::make_unique<QObject>();
    const zv::Callback<int> callback(owner.get(), [&](int answer) {
        EXPECT_TRUE(zv::isMainThread());
        answers.push_back(answer);
    });

    // Even a call made on the main thread is deferred: nothing has arrived after both calls, and
    // settle() delivers 1 and 2. Joining the thread first fixes their order.
    callback(1);
    std::thread(callback, 2).join();
    EXPECT_THAT(answers, IsEmpty());
    test::settle();
    // The owner is alive at the call but gone before delivery, so 3 is dropped.
    callback(3);
    owner.reset();
    test::settle();
    EXPECT_THAT(answers, ElementsAre(1, 2));
}

TEST(Latest, LetsOnlyTheCurrentRoundThrough)
{
    std::vector<int> answers;
    const auto record = [&](int answer) { answers.push_back(answer); };
    zv::Latest latest;
    // The second only() makes the first stale, while also() joins the current round without ending
    // it, so 1 is ignored and 2 and 3 pass. After cancel() the current one is stale as well, and 4
    // is lost.
    auto stale = latest.only(record);
    auto current = latest.only(record);
    auto companion = latest.also(record);

    stale(1);
    current(2);
    companion(3);
    latest.cancel();
    current(4);
    EXPECT_THAT(answers, ElementsAre(2, 3));
}

TEST(SerialQueue, KeepsOrderAndFinishesItsJobsBeforeItDies)
{
    std::vector<int> done;
    {
        zv::SerialQueue queue("test");
        queue.post([&] { done.push_back(1); });
        // A run() inside a job of the same queue has to execute in place, as waiting for its own
        // thread would hang. The 1 shows that the job posted earlier had finished.
        EXPECT_EQ(queue.run([&] { return queue.run([&] { return done.size(); }); }), 1U);
        // The inner job may be posted while the queue is already being destroyed, so its
        // destructor has to drain jobs given by jobs too, or 2 would be missing.
        queue.post([&] { queue.post([&] { done.push_back(2); }); });
    }
    EXPECT_THAT(done, ElementsAre(1, 2));
}

TEST(WorkerPool, LetsItsThreadsGoWhenIdleTheLastOneRunningWhenIdleOnceABurst)
{
    std::atomic<int> done = 0;
    std::atomic<int> idles = 0;
    // Declared before it is filled, because the idle callback refers to the pool that it is passed
    // to.
    std::unique_ptr<zv::WorkerPool> pool;
    // A job that comes while the last thread runs it is served before that thread ends.
    pool = std::make_unique<zv::WorkerPool>(
        3,
        [&] {
            // Only the first idle call adds a job, making 6 + 1 = 7 done. Serving it leads to a
            // second idle call, which adds nothing, so the pool comes to rest with idles at 2.
            if (++idles == 1)
                pool->start([&] { ++done; });
        },
        20ms);
    for (int i = 0; i < 6; ++i) {
        pool->start([&] {
            std::this_thread::sleep_for(5ms);
            ++done;
        });
    }
    EXPECT_LE(pool->threadCount(), 3U);
    ASSERT_TRUE(test::waitUntil([&] { return pool->threadCount() == 0; }));
    EXPECT_EQ(done, 7);
    EXPECT_EQ(idles, 2);

    // With no thread left, this job needs a new one, and its end counts as another burst: the
    // third idle call.
    pool->start([&] { ++done; });
    pool->waitForDone();
    EXPECT_EQ(done, 8);
    ASSERT_TRUE(test::waitUntil([&] { return pool->threadCount() == 0; }));
    EXPECT_EQ(idles, 3);
}

TEST(WorkerPool, OnceClosedHasNoThreadAndDropsEveryJobOnTheThreadThatGivesIt)
{
    zv::WorkerPool pool(2);
    std::atomic<int> done = 0;
    // The sleep keeps this job unfinished as close() is called, so a count of 1 shows that close()
    // waited for it.
    pool.start([&] {
        std::this_thread::sleep_for(20ms);
        ++done;
    });
    pool.close();
    EXPECT_EQ(done, 1);
    // None is left to run past the end of the process.
    EXPECT_EQ(pool.threadCount(), 0U);

    // Its use count tells whether the dropped job still exists: 2 while the captured copy lives, 1
    // once it is destroyed.
    const auto gone = std::make_shared<int>();
    // The dropped job's captures die at once; one that posts again as it dies finds the pool free to take it.
    struct PostsAsItDies {
        zv::WorkerPool& pool;
        ~PostsAsItDies()
        {
            pool.start([] {});
        }
    };
    auto poster = std::make_shared<PostsAsItDies>(pool);
    // The exchange leaves the only reference inside the job, so dropping the job runs
    // ~PostsAsItDies(), which calls start() from within start(). A pool that held its lock while
    // destroying the job would block itself here.
    pool.start([&done, gone, poster = std::exchange(poster, nullptr)] { ++done; });
    EXPECT_EQ(gone.use_count(), 1);
    pool.waitForDone();
    EXPECT_EQ(done, 1);
}

TEST(Dispatch, DecodingPicturesLeavesTheGeneralPoolFreeAndQuittingWaitsForBoth)
{
    std::promise<void> released;
    const std::shared_future<void> release = released.get_future().share();
    std::atomic<int> decodes = 0;
    // One blocked job for each default thread keeps decoding busy, so the general job below can
    // finish within its 5 s only if it does not queue behind them.
    for (std::size_t i = 0; i < zv::WorkerPool::defaultThreads(); ++i) {
        zv::decodeInBackground([&decodes, release] {
            release.wait();
            ++decodes;
        });
    }
    std::promise<void> parsed;
    zv::runInBackground([&] { parsed.set_value(); });
    EXPECT_EQ(parsed.get_future().wait_for(5s), std::future_status::ready);

    // The release has to come from another thread, since this one is about to block in
    // waitForBackgroundJobs().
    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        released.set_value();
    });
    zv::waitForBackgroundJobs();
    EXPECT_EQ(decodes, int(zv::WorkerPool::defaultThreads()));
    releaser.join();
}

TEST(Dispatch, WaitingForBackgroundJobsWaitsForEveryJobTheyGiveAndForThoseSetAside)
{
    // Each job gives the next to the other pool, more times than there are pools.
    std::atomic<int> given = 0;
    std::function<void()> next = [&] {
        std::this_thread::sleep_for(2ms);
        // Odd counts go to the decoding pool and even ones below 8 to the general pool: 1 decodes,
        // 2 runs, and so on to 7, which decodes. At 8 neither branch holds and the chain ends.
        if (++given % 2 == 1)
            zv::decodeInBackground(next);
        else if (given < 8)
            zv::runInBackground(next);
    };
    zv::runInBackground(next);

    std::atomic<bool> started = false;
    // The capture is evaluated on this thread, so the job set aside already counts before the wait
    // below begins. It is reset only after the real job has been given, which leaves no gap in
    // which nothing is outstanding.
    std::thread later([&, aside = zv::unfinishedJob()]() mutable {
        std::this_thread::sleep_for(20ms);
        zv::runInBackground([&] { started = true; });
        aside.reset();
    });
    zv::waitForBackgroundJobs();
    EXPECT_EQ(given, 8);
    EXPECT_TRUE(started);
    later.join();
}

TEST(Dispatch, AJobGivenWhileTheProcessExitsIsDropped)
{
    // A thread of a library may still give jobs while the process exits without quitting, as when the display goes;
    // it happens in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The detached thread keeps giving jobs while std::exit() destroys static objects; a crash
    // there would show as another exit status.
    EXPECT_EXIT(
        {
            zv::runInBackground([] {});
            zv::decodeInBackground([] {});
            std::thread([] {
                for (;;) {
                    zv::runInBackground([] {});
                    zv::decodeInBackground([] {});
                }
            }).detach();
            std::this_thread::sleep_for(20ms);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Timer, FiresAtItsDeadlinesUntilStoppedReplacedOrDestroyed)
{
    test::ManualClock clock;
    std::string fired;
    zv::Timer repeating;
    zv::Timer once;
    repeating.startRepeating(100ms, [&] { fired += 'r'; });
    once.startOnce(50ms, [&] { fired += 'x'; });
    // Starting again replaces the earlier deadline, so the x due at 50 ms never comes.
    once.startOnce(250ms, [&] { fired += 'o'; });
    {
        // One timer is destroyed and the other loses its owner before the clock moves, so neither
        // adds its x.
        QObject owner;
        zv::Timer destroyed;
        destroyed.startOnce(10ms, [&] { fired += 'x'; });
        zv::Timer::after(10ms, &owner, [&] { fired += 'x'; });
    }

    // This reaches 100, 200, 250 and 300 ms, giving r, r, o, r. The next r is due at 400 ms, 1 ms
    // away, so stop() has to hold it back for the hour that follows.
    clock.advance(399ms);
    repeating.stop();
    clock.advance(1h);
    EXPECT_EQ(fired, "rror");
    EXPECT_FALSE(once.isActive());
}

TEST(Timer, StartedOnAnotherThreadFiresOnTheMainOneInRealTime)
{
    bool fired = false;
    zv::Timer timer;
    // The starting thread has ended by the time the callback runs, as the main thread is held in
    // join() until then.
    std::thread([&] { timer.startOnce(5ms, [&] { fired = zv::isMainThread(); }); }).join();
    EXPECT_TRUE(test::waitUntil([&] { return fired; }));
}

TEST(Notifications, ReachLivingObserversOfTheirNameOnTheMainThread)
{
    std::vector<int> seen;
    auto owner = std::make_unique<QObject>();
    zv::notifications::observe("a", owner.get(), [&](const zv::Notification& notification) {
        EXPECT_TRUE(zv::isMainThread());
        seen.push_back(notification.object.toInt());
    });

    zv::notifications::post("a", 1);
    zv::notifications::post("b", 2);
    // A post on the main thread is delivered at once, but this one waits for the event loop: only
    // 1 is seen before settle(), then 3 follows. The 2 has another name and the 4 finds the owner
    // gone.
    std::thread([] { zv::notifications::post("a", 3); }).join();
    EXPECT_THAT(seen, ElementsAre(1));
    test::settle();
    owner.reset();
    zv::notifications::post("a", 4);
    EXPECT_THAT(seen, ElementsAre(1, 3));
}

// Global because the destructors below have no other way to report; the test clears it first.
std::string lifeEvents;

struct Lower {
    ~Lower() { lifeEvents += "~lower "; }
    void shutDown() { lifeEvents += "lower "; }
};

struct Upper {
    ~Upper() { lifeEvents += "~upper "; }
    void startUp()
    {
        // The object can already be reached through shared() while its own startUp() runs. Asking
        // for Lower here makes Upper its user, so Upper comes first both in shutting down and in
        // being destroyed.
        EXPECT_EQ(&zv::shared<Upper>(), this);
        zv::shared<Lower>();
    }
    void shutDown() { lifeEvents += "upper "; }
};

TEST(Shared, AllShutDownBeforeAnyIsDestroyedUsersFirst)
{
    lifeEvents.clear();
    zv::shared<Upper>();
    test::restartClient();
    EXPECT_EQ(lifeEvents, "upper lower ~upper ~lower ");
    EXPECT_EQ(zv::sharedIfCreated<Upper>(), nullptr);
}

} // namespace
