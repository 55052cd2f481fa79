/*
 * Queues transfer operations and starts them as places become free. Changes to the queue, the
 * limit and the suspension go through changeQueue(), which edits under mutex_, picks what may
 * start and calls it after unlocking. The removal callback given to each operation takes the same
 * path, so a departure lets the next one start. Entries stay queued while they run.
 */
#include "comm/transfer/ZVDownloader.h"

#include "platform/Shared.h"

#include <algorithm>

namespace {

// Gives the song engine a type of its own to request from zv::shared, along with its lower limit.
struct SongFileDownloader : ZVDownloader {
    SongFileDownloader() : ZVDownloader(kSongFileLimit) {}
};

} // namespace

ZVDownloader& ZVDownloader::sharedDownloader()
{
    return zv::shared<ZVDownloader>();
}

ZVDownloader& ZVDownloader::sharedDownloader2DownloadMusic()
{
    return zv::shared<SongFileDownloader>();
}

ZVDownloader::ZVDownloader(int maxConcurrentDownloads)
    : transport_(zv::http::Transport::shared()), limit_(maxConcurrentDownloads)
{}

ZVDownloader::~ZVDownloader()
{
    shutDown();
}

ZVDownloader::Operation ZVDownloader::downloadWithURL(const Order& order, const ZVDownloaderOperation::Blocks& blocks)
{
    if (order.method == zv::http::Method::Get) {
        // Operations for the same address are offered the caller in turn, and join() decides from
        // the offset whether one can serve it. If so, nothing new is queued.
        for (const Operation& operation : operationsFor(order.url)) {
            if (operation->join(order.offsetSize, blocks))
                return nullptr;
        }
    }

    const auto remove = [this](const ZVDownloaderOperation& finished) {
        // Matches by identity, because several operations may have the same address.
        changeQueue(
            [&] { std::erase_if(queue_, [&](const Entry& entry) { return entry.operation.get() == &finished; }); });
    };
    auto operation =
        std::make_shared<ZVDownloaderOperation>(transport_, requestFor(order), order.offsetSize, blocks, remove);
    changeQueue([&] {
        // Within a priority changeQueue() picks from the front, so inserting there makes the
        // newest order start first.
        const bool last = settings_.executionOrder == ExecutionOrder::FirstInFirstOut;
        queue_.insert(last ? queue_.end() : queue_.begin(), {operation, order.priority});
    });
    return operation;
}

void ZVDownloader::cancel(const QString& url)
{
    // Loops over a copy taken under the lock: cancelling may lead back into changeQueue(), which
    // locks mutex_ itself and alters queue_.
    for (const Operation& operation : operationsFor(url))
        operation->cancel();
}

void ZVDownloader::shutDown()
{
    // Suspending first keeps places freed by the cancellations from being given to waiting
    // transfers.
    setSuspended(true);
    for (const Operation& operation : operationsFor(std::nullopt))
        operation->cancel();
}

ZVDownloader::Settings ZVDownloader::settings() const
{
    const std::scoped_lock lock(mutex_);
    return settings_;
}

void ZVDownloader::setSettings(Settings settings)
{
    const std::scoped_lock lock(mutex_);
    settings_ = std::move(settings);
}

int ZVDownloader::maxConcurrentDownloads() const
{
    const std::scoped_lock lock(mutex_);
    return limit_;
}

void ZVDownloader::setMaxConcurrentDownloads(int limit)
{
    changeQueue([&] { limit_ = limit; });
}

void ZVDownloader::setSuspended(bool suspended)
{
    changeQueue([&] { suspended_ = suspended; });
}

int ZVDownloader::currentDownloadCount() const
{
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(queue_.size());
}

zv::http::Request ZVDownloader::requestFor(const Order& order) const
{
    // A single copy of the settings keeps a concurrent setSettings() from mixing old and new
    // values in one request.
    const Settings current = settings();
    zv::http::Request request{
        .url = order.url, .method = order.method, .body = order.body, .largestBody = order.largestBody};
    if (order.method == zv::http::Method::Get)
        request.headers = current.HTTPHeaders;
    if (current.downloadTimeout.count() > 0)
        request.silenceTimeout = current.downloadTimeout;
    if (!current.username.isEmpty() && !current.password.isEmpty()) {
        request.username = current.username;
        request.password = current.password;
    }
    return request;
}

std::vector<ZVDownloader::Operation> ZVDownloader::operationsFor(const std::optional<QString>& url) const
{
    const std::scoped_lock lock(mutex_);
    std::vector<Operation> found;
    for (const Entry& entry : queue_) {
        if (!url || entry.operation->url() == *url)
            found.push_back(entry.operation);
    }
    return found;
}

/// Makes the change under the lock, then fills the free places. Operations are never called with the lock held, as
/// they call back.
void ZVDownloader::changeQueue(const std::function<void()>& change)
{
    std::vector<Operation> due;
    std::unique_lock lock(mutex_);
    change();
    // With a limit of 6 and 4 running, 2 places are free. After the limit is lowered this can be
    // negative; then nothing starts, and running transfers continue.
    auto places = suspended_ ? 0 : limit_ - std::ranges::count(queue_, true, &Entry::running);
    for (const Priority priority : {Priority::High, Priority::Normal, Priority::Low}) {
        for (Entry& entry : queue_) {
            if (places > 0 && !entry.running && entry.priority == priority) {
                // Marked while the lock is held, so that another thread's change cannot pick the
                // same entry again before start() is called.
                entry.running = true;
                due.push_back(entry.operation);
                --places;
            }
        }
    }
    lock.unlock();

    for (const Operation& operation : due)
        operation->start();
}
