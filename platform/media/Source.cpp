#include "platform/media/Source.h"

#include "platform/http/Easy.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

namespace zv {
namespace {

using namespace std::chrono_literals;

/// Half a minute of sound ahead at the best MP3 rate, without holding a whole song in memory.
constexpr qint64 kMostAhead = qint64(1) << 20;
/// Ahead of a song that only waits to be played, like the one a new start restores: enough for the first seconds
/// to be decoded and handed to the sound server, without a megabyte held for a song that may never be played.
constexpr qint64 kWaitingAhead = qint64(192) << 10;
/// Kept behind the read position, so that a short step back needs no new request.
constexpr qint64 kMostBehind = qint64(256) << 10;
/// A server that sends next to nothing for this long has fallen silent.
constexpr auto kSilence = 20s;
/// The longest sleep while a transfer runs; curl wakes sooner for its own timers and for the socket.
constexpr int kPollMs = 1000;
/// Finished, or paused with the window full, the transfer has nothing to do until the reader wakes it.
constexpr int kIdlePollMs = std::numeric_limits<int>::max();
/// How often, and after how long each time, the rest of a song is asked for when its connection drops.
constexpr int kResumeTries = 3;
constexpr auto kResumePause = 500ms;

using Clock = std::chrono::steady_clock;

} // namespace

FileSource::FileSource(const QString& path) : file_(path)
{
    if (!QFileInfo(path).isFile()) {
        failed_ = true;
        error_ = QStringLiteral("no such file");
    } else if (!file_.open(QIODevice::ReadOnly)) {
        failed_ = true;
        error_ = file_.errorString();
    }
}

qint64 FileSource::take(char* data, qint64 size)
{
    if (failed_)
        return 0;
    const qint64 read = file_.read(data, size);
    if (read < 0) {
        failed_ = true;
        error_ = file_.errorString();
        return 0;
    }
    return read;
}

Source::Status FileSource::status() const
{
    if (failed_)
        return Status::Failed;
    return file_.atEnd() ? Status::Ended : Status::Flowing;
}

struct StreamSource::Transfer {
    static size_t write(char* data, size_t, size_t size, void* self)
    {
        return static_cast<StreamSource*>(self)->receive(data, size);
    }
};

StreamSource::StreamSource(const QString& url, std::function<void()> arrived, bool waiting)
    : url_(url), arrived_(std::move(arrived)), mostAhead_(waiting ? kWaitingAhead : kMostAhead),
      multi_(curl_multi_init())
{
    thread_ = std::thread([this] { fetch(); });
}

void StreamSource::beginPlaying()
{
    {
        const std::scoped_lock lock(mutex_);
        if (mostAhead_ == kMostAhead)
            return;
        mostAhead_ = kMostAhead;
    }
    curl_multi_wakeup(multi_);
}

StreamSource::~StreamSource()
{
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void StreamSource::fetch()
{
    std::unique_ptr<http::Easy> easy;
    constexpr auto kNever = Clock::time_point::max();
    auto resumeAt = kNever; ///< When to ask for the rest after a dropped connection.
    const auto start = [&](qint64 offset, bool resuming) {
        if (easy)
            curl_multi_remove_handle(multi_, easy->handle());
        http::Request request{.url = url_, .silenceTimeout = kSilence, .acceptCompressed = false};
        if (offset > 0)
            request.headers.insert("Range", "bytes=" + QByteArray::number(offset) + '-');
        easy = std::make_unique<http::Easy>(request);
        easy->set(CURLOPT_WRITEFUNCTION, &Transfer::write);
        easy->set(CURLOPT_WRITEDATA, static_cast<void*>(this));
        {
            const std::scoped_lock lock(mutex_);
            asked_ = offset;
            resuming_ = resuming;
            replyChecked_ = false;
        }
        if (easy->setUpResult() != CURLE_OK)
            return fail(QStringLiteral("the stream cannot be requested"));
        current_ = easy->handle();
        curl_multi_add_handle(multi_, current_);
    };
    start(0, false);

    for (;;) {
        qint64 restartAt = -1;
        qint64 end = 0;
        bool resume = false;
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_)
                break;
            restartAt = std::exchange(restartAt_, -1);
            resume = restartAt < 0 && hasRoom();
            end = windowStart_ + window_.size();
            if (restartAt >= 0) {
                resumeAt = kNever;
                tries_ = 0;
                dropped_.clear();
            }
        }
        if (restartAt >= 0) {
            start(restartAt, false);
        } else if (resumeAt != kNever && Clock::now() >= resumeAt) {
            resumeAt = kNever;
            start(end, true);
        } else if (resume && easy) {
            curl_easy_pause(easy->handle(), CURLPAUSE_CONT);
        }

        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE || !easy || message->easy_handle != easy->handle())
                continue;
            const CURLcode result = message->data.result;
            {
                const std::scoped_lock lock(mutex_);
                if (restartAt_ >= 0)
                    continue;
                if (result == CURLE_OK) {
                    complete_ = true;
                    size_ = windowStart_ + window_.size();
                } else if (error_.isEmpty()) {
                    // The connection failed rather than the server refusing: once the song has begun to flow, the
                    // rest is asked for again before the song gives up.
                    const QString why = easy->errorFor(result).value_or(http::Error{}).description;
                    if (dropped_.isEmpty())
                        dropped_ = why;
                    if ((replyChecked_ || resuming_) && tries_ < kResumeTries) {
                        ++tries_;
                        resumeAt = Clock::now() + kResumePause;
                    } else {
                        error_ = dropped_;
                    }
                }
            }
            curl_multi_remove_handle(multi_, easy->handle());
            easy.reset();
            arrived_();
        }
        int waitMs = kPollMs;
        if (resumeAt != kNever) {
            waitMs = static_cast<int>(std::clamp<qint64>(
                std::chrono::ceil<std::chrono::milliseconds>(resumeAt - Clock::now()).count(), 0, kPollMs));
        } else if (!easy) {
            waitMs = kIdlePollMs;
        } else {
            const std::scoped_lock lock(mutex_);
            if (restartAt_ < 0 && !hasRoom())
                waitMs = kIdlePollMs;
        }
        curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
    }
    if (easy)
        curl_multi_remove_handle(multi_, easy->handle());
}

size_t StreamSource::receive(const char* data, size_t size)
{
    {
        std::unique_lock lock(mutex_);
        if (stopping_)
            return 0;
        if (restartAt_ >= 0 || !hasRoom())
            return CURL_WRITEFUNC_PAUSE;
        if (!replyChecked_) {
            replyChecked_ = true;
            if (!acceptReply())
                return 0;
        }
        qint64 count = static_cast<qint64>(size);
        const qint64 skipped = std::min(skip_, count);
        skip_ -= skipped;
        window_.append(data + skipped, count - skipped);
        if (count > skipped) {
            tries_ = 0;
            dropped_.clear();
        }
    }
    arrived_();
    return size;
}

bool StreamSource::acceptReply()
{
    long status = 0;
    curl_off_t length = -1;
    const char* type = nullptr;
    curl_easy_getinfo(current_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(current_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_easy_getinfo(current_, CURLINFO_CONTENT_TYPE, &type);
    const auto header = [&](const char* name) {
        curl_header* found = nullptr;
        return curl_easy_header(current_, name, 0, CURLH_HEADER, -1, &found) == CURLHE_OK ? QByteArray(found->value)
                                                                                          : QByteArray();
    };
    if (status != 200 && status != 206) {
        error_ = QStringLiteral("the server answered %1").arg(status);
        return false;
    }
    const QByteArray etag = header("ETag").left(200);
    const QByteArray lastModified = header("Last-Modified").left(200);
    if (resuming_) {
        // Only the very same reply, from the very byte asked for, may go on where the dropped one stopped.
        const QByteArray range = header("Content-Range").simplified();
        const qsizetype slash = range.indexOf('/');
        const qsizetype dash = range.indexOf('-');
        bool fromOk = false;
        bool totalOk = false;
        const qint64 from = range.startsWith("bytes ") && dash > 6 ? range.mid(6, dash - 6).toLongLong(&fromOk) : -1;
        const qint64 total = slash > 0 ? range.mid(slash + 1).toLongLong(&totalOk) : -1;
        const bool same = status == 206 && fromOk && from == asked_ && (size_ < 0 || (totalOk && total == size_)) &&
                          (etag_.isEmpty() || etag == etag_) &&
                          (lastModified_.isEmpty() || lastModified == lastModified_);
        if (!same) {
            error_ = dropped_;
            return false;
        }
    } else {
        contentType_ = QByteArray(type ? type : "").left(200);
        etag_ = etag;
        lastModified_ = lastModified;
    }
    if (status == 206) {
        skip_ = 0;
        if (length >= 0)
            size_ = asked_ + length;
    } else {
        // The server ignored the range and sends the song from its start.
        skip_ = asked_;
        if (length >= 0)
            size_ = length;
    }
    return true;
}

bool StreamSource::hasRoom() const
{
    return windowStart_ + window_.size() - readAt_ < mostAhead_;
}

void StreamSource::fail(const QString& why)
{
    {
        const std::scoped_lock lock(mutex_);
        if (error_.isEmpty())
            error_ = why;
    }
    arrived_();
}

qint64 StreamSource::take(char* data, qint64 size)
{
    bool wasFull = false;
    qint64 count = 0;
    {
        const std::scoped_lock lock(mutex_);
        wasFull = !hasRoom();
        const qint64 at = readAt_ - windowStart_;
        count = std::clamp<qint64>(window_.size() - at, 0, size);
        std::memcpy(data, window_.constData() + at, static_cast<size_t>(count));
        readAt_ += count;
        if (readAt_ - windowStart_ > 2 * kMostBehind) {
            const qint64 dropped = readAt_ - windowStart_ - kMostBehind;
            window_.remove(0, dropped);
            windowStart_ += dropped;
        }
    }
    if (wasFull && count > 0)
        curl_multi_wakeup(multi_);
    return count;
}

bool StreamSource::seek(qint64 offset)
{
    {
        const std::scoped_lock lock(mutex_);
        if (offset < 0 || (size_ >= 0 && offset > size_))
            return false;
        if (offset >= windowStart_ && offset <= windowStart_ + window_.size()) {
            readAt_ = offset;
        } else {
            // A new request, which the failure of the last one says nothing of.
            window_.clear();
            windowStart_ = readAt_ = restartAt_ = offset;
            complete_ = replyChecked_ = false;
            skip_ = 0;
            error_.clear();
        }
    }
    curl_multi_wakeup(multi_);
    return true;
}

Source::Status StreamSource::status() const
{
    const std::scoped_lock lock(mutex_);
    if (!error_.isEmpty())
        return Status::Failed;
    return complete_ && readAt_ >= windowStart_ + window_.size() ? Status::Ended : Status::Flowing;
}

QString StreamSource::error() const
{
    const std::scoped_lock lock(mutex_);
    return error_;
}

qint64 StreamSource::size() const
{
    const std::scoped_lock lock(mutex_);
    return size_;
}

qint64 StreamSource::ahead() const
{
    const std::scoped_lock lock(mutex_);
    return windowStart_ + window_.size() - readAt_;
}

qint64 StreamSource::position() const
{
    const std::scoped_lock lock(mutex_);
    return readAt_;
}

QByteArray StreamSource::contentType() const
{
    const std::scoped_lock lock(mutex_);
    return contentType_;
}

} // namespace zv
