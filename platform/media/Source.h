#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zv {

/// The bytes of a song, read by the thread that decodes it. Taking never waits: what has not arrived is not there.
class Source {
public:
    enum class Status { Flowing, Ended, Failed };

    virtual ~Source() = default;

    /// Up to `size` bytes from the read position on, moving it; 0 when none are there now.
    virtual qint64 take(char* data, qint64 size) = 0;
    /// Moves the read position; false when the song cannot go there.
    virtual bool seek(qint64 offset) = 0;
    /// Ended once every byte up to the end has been taken or is waiting to be.
    [[nodiscard]] virtual Status status() const = 0;
    [[nodiscard]] virtual QString error() const = 0;
    /// The whole song's length in bytes, or -1 while it is unknown.
    [[nodiscard]] virtual qint64 size() const = 0;
    /// Bytes beyond the read position that have arrived.
    [[nodiscard]] virtual qint64 ahead() const = 0;
    [[nodiscard]] virtual qint64 position() const = 0;
    /// The song is to be heard: a source that held back while it only waited may fetch as far as it likes now.
    virtual void beginPlaying() {}
};

/// A file of the listener's.
class FileSource final : public Source {
public:
    explicit FileSource(const QString& path);

    qint64 take(char* data, qint64 size) override;
    bool seek(qint64 offset) override { return !failed_ && file_.seek(offset); }
    Status status() const override;
    QString error() const override { return error_; }
    qint64 size() const override { return failed_ ? -1 : file_.size(); }
    qint64 ahead() const override { return failed_ ? 0 : file_.size() - file_.pos(); }
    qint64 position() const override { return file_.pos(); }

private:
    QFile file_;
    bool failed_ = false;
    QString error_;
};

/// A song on the web, fetched on a thread of its own into a bounded window around the read position. Seeking outside
/// the window asks the server for a range from there on. A connection that drops before the song has wholly arrived
/// (as servers and proxies do with one held open through a long pause) is asked again for the rest, a few times.
class StreamSource final : public Source {
public:
    /// `arrived` is called on the fetching thread whenever bytes arrive or the transfer ends. A song opened paused
    /// (`waiting`) may never be played: until `beginPlaying`, only its beginning is fetched.
    StreamSource(const QString& url, std::function<void()> arrived, bool waiting = false);
    ~StreamSource() override;
    Q_DISABLE_COPY_MOVE(StreamSource)

    qint64 take(char* data, qint64 size) override;
    bool seek(qint64 offset) override;
    Status status() const override;
    QString error() const override;
    qint64 size() const override;
    qint64 ahead() const override;
    qint64 position() const override;
    void beginPlaying() override;

    /// The media type the server named, once its reply has begun.
    [[nodiscard]] QByteArray contentType() const;

private:
    struct Transfer;

    void fetch();
    size_t receive(const char* data, size_t size);
    /// Whether the reply that the running transfer began is the one to take bytes from; sets `error_` if not.
    bool acceptReply();
    bool hasRoom() const;
    void fail(const QString& why);

    const QString url_;
    const std::function<void()> arrived_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    QByteArray window_;      ///< The bytes from `windowStart_` on.
    qint64 windowStart_ = 0; ///< Where in the song `window_` begins.
    qint64 readAt_ = 0;
    qint64 size_ = -1;
    qint64 mostAhead_;      ///< How far beyond the read position the window may reach.
    qint64 skip_ = 0;       ///< Bytes of the reply before `windowStart_`, when the server ignored the range.
    qint64 restartAt_ = -1; ///< A range to ask for in place of the running transfer.
    qint64 asked_ = 0;      ///< Where in the song the running transfer's request began.
    bool resuming_ = false; ///< The running transfer asks for the rest of the same reply after a dropped connection.
    QString dropped_;       ///< Why the connection dropped, which the song fails with when the rest never comes.
    QByteArray etag_;       ///< The validators of the reply whose bytes are in the window.
    QByteArray lastModified_;
    bool replyChecked_ = false;
    bool complete_ = false;
    bool stopping_ = false;
    QString error_;
    QByteArray contentType_;
    CURLM* multi_ = nullptr;
    CURL* current_ = nullptr; ///< The running transfer's handle; the fetching thread's alone.
    int tries_ = 0;           ///< Requests for the rest since bytes last arrived; the fetching thread's alone.
    std::thread thread_;
};

} // namespace zv
