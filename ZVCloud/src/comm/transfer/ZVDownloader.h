#pragma once

#include "comm/transfer/ZVDownloaderOperation.h"

#include <deque>

/// The transfer engine: it queues transfers and runs a limited number at once. Callers of the same GET share one
/// transfer for as long as each can still have the whole reply. Callable from any thread.
class ZVDownloader {
public:
    using Operation = std::shared_ptr<ZVDownloaderOperation>;

    enum class Priority { Low = -4, Normal = 0, High = 4 };
    enum class ExecutionOrder { FirstInFirstOut = 0, LastInFirstOut = 1 };

    /// One transfer to make.
    struct Order {
        QString url;
        zv::http::Method method = zv::http::Method::Get;
        /// Where a GET resumes.
        qint64 offsetSize = 0;
        QByteArray body = {};
        Priority priority = Priority::Normal;
        /// The longest reply taken; zero takes any.
        qint64 largestBody = zv::http::kLargestBodyByDefault;
    };

    /// What applies to the transfers ordered from now on.
    struct Settings {
        /// The longest silence; zero means 15 seconds.
        std::chrono::milliseconds downloadTimeout = {};
        ExecutionOrder executionOrder = ExecutionOrder::FirstInFirstOut;
        /// Used when both are set.
        QString username = {};
        QString password = {};
        /// Further header fields of a GET.
        zv::http::Headers HTTPHeaders = {};
    };

    static constexpr int kRequestLimit = 6;
    static constexpr int kSongFileLimit = 3;

    static ZVDownloader& sharedDownloader();
    static ZVDownloader& sharedDownloader2DownloadMusic();

    explicit ZVDownloader(int maxConcurrentDownloads = kRequestLimit);
    ~ZVDownloader();

    /// Answers the new operation, or nothing when the caller joined one. A reply whose status is not 2xx, like an
    /// unusable address, completes with an error.
    Operation downloadWithURL(const Order& order, const ZVDownloaderOperation::Blocks& blocks);

    /// Cancels the transfers of that address.
    void cancel(const QString& url);
    /// Cancels everything and starts nothing more.
    void shutDown();

    Settings settings() const;
    void setSettings(Settings settings);
    int maxConcurrentDownloads() const;
    void setMaxConcurrentDownloads(int limit);
    /// While suspended, waiting transfers do not start.
    void setSuspended(bool suspended);
    /// Waiting and running.
    int currentDownloadCount() const;

private:
    struct Entry {
        Operation operation;
        Priority priority;
        bool running = false;
    };

    zv::http::Request requestFor(const Order& order) const;
    std::vector<Operation> operationsFor(const std::optional<QString>& url) const;
    void changeQueue(const std::function<void()>& change);

    zv::http::Transport& transport_;
    mutable std::mutex mutex_;
    Settings settings_;
    /// In the order in which those of one priority start.
    std::deque<Entry> queue_;
    int limit_;
    bool suspended_ = false;
};
