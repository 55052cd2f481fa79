/*
 * Keeps pending jobs ordered by deadline and sets one single-shot QTimer for the earliest. Adding
 * a job works from any thread and leaves the alarm to the main thread; when it goes off, due jobs
 * are taken out one by one, run without the lock, and the alarm is set again. A Timer serves only
 * as a key, by its address, so its entry must go before it does.
 */
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <map>
#include <mutex>

namespace zv {
namespace {

using namespace std::chrono_literals;

/// Every pending timer by deadline, woken by one system timer on the main thread.
class Schedule {
public:
    struct Entry {
        const Timer* timer; // null for those of Timer::after
        std::optional<Clock::Duration> interval;
        // Shared, so that a job which stops or restarts its own timer lives until it returns.
        std::shared_ptr<Job> job;
    };

    void add(Clock::Duration delay, Entry entry)
    {
        {
            const std::lock_guard lock(mutex_);
            entries_.emplace(Clock::steady() + delay, std::move(entry));
        }
        if (isMainThread())
            arm();
        else
            postToMain([this] { arm(); });
    }

    // The alarm stays as it is: if it goes off for a removed entry, fireDue() finds nothing due
    // and sets it for the next.
    void remove(const Timer* timer)
    {
        Entries::node_type removed; // dies after the lock is gone, since a job may own a timer
        const std::lock_guard lock(mutex_);
        if (const auto entry = find(timer); entry != entries_.end())
            removed = entries_.extract(entry);
    }

    bool contains(const Timer* timer)
    {
        const std::lock_guard lock(mutex_);
        return find(timer) != entries_.end();
    }

    std::optional<Clock::Duration> nextDeadline()
    {
        const std::lock_guard lock(mutex_);
        return entries_.empty() ? std::nullopt : std::optional(entries_.begin()->first);
    }

    void fireDue()
    {
        // Read once, so a repeating job, whose next deadline lies past this moment, runs at most
        // once in this loop however slow it is.
        const Clock::Duration now = Clock::steady();
        while (const auto job = takeDue(now)) {
            arm(); // the job may run an event loop of its own
            (*job)();
        }
        arm();
    }

private:
    using Entries = std::multimap<Clock::Duration, Entry>;

    Entries::iterator find(const Timer* timer)
    {
        return std::ranges::find(entries_, timer, [](const auto& entry) { return entry.second.timer; });
    }

    std::shared_ptr<Job> takeDue(Clock::Duration now)
    {
        const std::lock_guard lock(mutex_);
        if (entries_.empty() || entries_.begin()->first > now)
            return nullptr;
        auto due = entries_.extract(entries_.begin());
        auto job = due.mapped().job;
        // With an interval of 100, a deadline of 1000 and now at 1250, the next is 1000 + 100 * (2
        // + 1) = 1300. The key may change because the node is out of the map.
        if (const auto interval = due.mapped().interval) {
            // Keep the rhythm, but do not make up for beats that a stall has missed.
            due.key() += *interval * ((now - due.key()) / *interval + 1);
            entries_.insert(std::move(due));
        }
        return job;
    }

    void arm()
    {
        // The application owns the alarm, so the pointer turns null when that goes, and a later
        // application gets a new one.
        if (!alarm_) {
            alarm_ = new QTimer(QCoreApplication::instance());
            alarm_->setSingleShot(true);
            alarm_->setTimerType(Qt::PreciseTimer);
            alarm_->callOnTimeout([this] { fireDue(); });
        }
        if (const auto deadline = nextDeadline()) {
            // Rounded up, since an alarm before the deadline would find nothing due: 1.2 ms left
            // gives 2. An overdue entry gives 0, and one beyond a day just wakes early and waits
            // again.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::steady());
            alarm_->start(std::clamp<std::chrono::milliseconds>(wait, 0ms, 24h));
        } else {
            alarm_->stop();
        }
    }

    std::mutex mutex_;
    Entries entries_;
    QPointer<QTimer> alarm_;
};

Schedule& schedule()
{
    // Never destroyed: timers with static lifetime stop themselves at exit.
    static auto* const instance = new Schedule;
    return *instance;
}

} // namespace

void Timer::startOnce(Clock::Duration delay, Job job)
{
    stop();
    schedule().add(delay, {this, std::nullopt, std::make_shared<Job>(std::move(job))});
}

void Timer::startRepeating(Clock::Duration interval, Job job)
{
    stop();
    // takeDue() divides by the interval, so it must not be zero.
    interval = std::max<Clock::Duration>(interval, 1ms);
    schedule().add(interval, {this, interval, std::make_shared<Job>(std::move(job))});
}

void Timer::stop()
{
    schedule().remove(this);
}

bool Timer::isActive() const
{
    return schedule().contains(this);
}

void Timer::after(Clock::Duration delay, QObject* owner, Job job)
{
    auto guarded = [owner = QPointer<QObject>(owner), job = std::move(job)] { runOnMain(owner, job); };
    // Without a timer in the entry, no stop() can find it; only the owner's death calls the job
    // off.
    schedule().add(delay, {nullptr, std::nullopt, std::make_shared<Job>(std::move(guarded))});
}

std::optional<Clock::Duration> Timer::nextDeadline()
{
    return schedule().nextDeadline();
}

void Timer::fireDue()
{
    schedule().fireDue();
}

} // namespace zv
