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
/// Kept behind the read position, so that a short step back needs no new request.
constexpr qint64 kMostBehind = qint64(256) << 10;
/// A server that sends next to nothing for this long has fallen silent.
constexpr auto kSilence = 20s;
/// The longest sleep while a transfer runs; curl wakes sooner for its own timers and for the socket.
constexpr int kPollMs = 1000;
/// Finished, or paused with the window full, the transfer has nothing to do until the reader wakes it.
constexpr int kIdlePollMs = std::numeric_limits<int>::max();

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

StreamSource::StreamSource(const QString& url, std::function<void()> arrived)
    : url_(url), arrived_(std::move(arrived)), multi_(curl_multi_init())
{
    thread_ = std::thread([this] { fetch(); });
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
    const auto start = [&](qint64 offset) {
        if (easy)
            curl_multi_remove_handle(multi_, easy->handle());
        http::Request request{.url = url_, .silenceTimeout = kSilence, .acceptCompressed = false};
        if (offset > 0)
            request.headers.insert("Range", "bytes=" + QByteArray::number(offset) + '-');
        easy = std::make_unique<http::Easy>(request);
        easy->set(CURLOPT_WRITEFUNCTION, &Transfer::write);
        easy->set(CURLOPT_WRITEDATA, static_cast<void*>(this));
        if (easy->setUpResult() != CURLE_OK)
            return fail(QStringLiteral("the stream cannot be requested"));
        current_ = easy->handle();
        curl_multi_add_handle(multi_, current_);
    };
    start(0);

    for (;;) {
        qint64 restartAt = -1;
        bool resume = false;
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_)
                break;
            restartAt = std::exchange(restartAt_, -1);
            resume = restartAt < 0 && hasRoom();
        }
        if (restartAt >= 0)
            start(restartAt);
        else if (resume && easy)
            curl_easy_pause(easy->handle(), CURLPAUSE_CONT);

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
                    error_ = easy->errorFor(result).value_or(http::Error{}).description;
                }
            }
            curl_multi_remove_handle(multi_, easy->handle());
            easy.reset();
            arrived_();
        }
        bool idle = !easy;
        if (!idle) {
            const std::scoped_lock lock(mutex_);
            idle = restartAt_ < 0 && !hasRoom();
        }
        curl_multi_poll(multi_, nullptr, 0, idle ? kIdlePollMs : kPollMs, nullptr);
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
            long status = 0;
            curl_off_t length = -1;
            const char* type = nullptr;
            curl_easy_getinfo(current_, CURLINFO_RESPONSE_CODE, &status);
            curl_easy_getinfo(current_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            curl_easy_getinfo(current_, CURLINFO_CONTENT_TYPE, &type);
            contentType_ = QByteArray(type ? type : "").left(200);
            if (status != 200 && status != 206) {
                error_ = QStringLiteral("the server answered %1").arg(status);
                return 0;
            }
            if (status == 206) {
                if (length >= 0)
                    size_ = windowStart_ + length;
            } else {
                // The server ignored the range and sends the song from its start.
                skip_ = windowStart_;
                if (length >= 0)
                    size_ = length;
            }
        }
        qint64 count = static_cast<qint64>(size);
        const qint64 skipped = std::min(skip_, count);
        skip_ -= skipped;
        window_.append(data + skipped, count - skipped);
    }
    arrived_();
    return size;
}

bool StreamSource::hasRoom() const
{
    return windowStart_ + window_.size() - readAt_ < kMostAhead;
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
