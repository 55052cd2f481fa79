#pragma once

#include <QByteArray>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace devservice {

/// A reply body that one maker writes from its start while any number of readers take what they need of it, each
/// waiting for the bytes that are not made yet. Its size may be promised before the first byte, so that a reply can
/// say its length and answer byte ranges while the rest is still being made. Or a file that is whole already, read
/// piece by piece as it is asked for, so that a reply holds no more of it than the piece it is sending. Safe on any
/// thread.
class Stream {
public:
    /// A body whose size is known once it is finished.
    Stream() = default;
    /// A body that will have exactly `size` bytes, of which the last are `end`, readable at once: the maker makes the
    /// others, and fails if it makes any other number.
    explicit Stream(qint64 size, QByteArray end = {}) : promised_(size), end_(std::move(end)) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();
    /// The file as it is now, which nobody may change while it is open; null when it is no file that can be opened.
    [[nodiscard]] static std::shared_ptr<Stream> ofFile(const QString& path);

    /// Waits until the size is known. Throws std::runtime_error if the maker failed first.
    [[nodiscard]] qint64 size() const;
    /// Waits for at least one byte at `offset`, and gives those made from there, at most `length` of them; none at or
    /// past the end. Throws std::runtime_error if the maker failed before making them.
    [[nodiscard]] QByteArray read(qint64 offset, qint64 length) const;

    /// For the maker. Appending past a promised size fails the stream, and so does finishing short of it.
    void append(const QByteArray& bytes);
    /// False if the stream failed.
    bool finish();
    void fail(const std::string& reason);

private:
    [[nodiscard]] bool isSettled() const { return isFinished_ || failure_; }
    [[nodiscard]] QByteArray readFile(qint64 offset, qint64 length) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    QByteArray made_;
    std::optional<qint64> promised_;
    const QByteArray end_;
    bool isFinished_ = false;
    std::optional<std::string> failure_;
    /// Only for a whole file, which is all there and never changes.
    int file_ = -1;
};

} // namespace devservice
