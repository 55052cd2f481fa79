/*
 * Drives one libcurl handle on behalf of a Listener. prepare() points libcurl's callbacks at this
 * object; they parse header lines, count body bytes and read the upload file, and pass the results
 * on through tell(). A refusal is kept in abortReason_ and breaks the transfer off, after which
 * finish() or end() reports it and frees the handle. cancel() and setPaused() set flags and wake
 * the transport, whose thread acts on them.
 */
#include "platform/http/Job.h"

#include "platform/http/Multi.h"

namespace zv::http {

Job::Job(Request request, Listener listener, std::weak_ptr<Multi> multi)
    : request_(std::move(request)), multi_(std::move(multi)), listener_(std::make_shared<Listener>(std::move(listener)))
{}

void Job::cancel()
{
    // Set before waiting for the lock, so that a tell() that gets the lock first already refuses.
    // The mutex is recursive, so a listener that cancels itself does not deadlock.
    cancelled_ = true;
    wakeTransport();
    std::shared_ptr<const Listener> released; // Destroyed outside the lock.
    const std::scoped_lock lock(listenerMutex_);
    released.swap(listener_);
}

void Job::setPaused(bool paused)
{
    wantsPause_ = paused;
    wakeTransport();
}

void Job::wakeTransport() const
{
    if (const auto multi = multi_.lock())
        multi->wake();
}

// False means that the transfer must stop: it was cancelled or the listener answered false. An
// empty member counts as consent.
template <class Result, class... Parameters, class... Arguments>
bool Job::tell(std::function<Result(Parameters...)> Listener::*member, const Arguments&... arguments)
{
    const std::scoped_lock lock(listenerMutex_);
    // A copy, because the listener may cancel itself.
    const auto listener = listener_;
    if (cancelled_ || !listener)
        return false;
    const auto& call = *listener.*member;
    if (!call)
        return true;
    if constexpr (std::is_void_v<Result>) {
        call(arguments...);
    } else if (!call(arguments...)) {
        abortReason_ = Error{kCancelled, "cancelled"};
        return false;
    }
    return true;
}

template <bool (Job::*receive)(const QByteArray&)>
size_t Job::onReceived(char* bytes, size_t size, size_t count, void* job)
{
    auto& self = *static_cast<Job*>(job);
    self.noteActivity();
    const size_t length = size * count;
    // An answer other than `length` makes libcurl fail the transfer; finish() then prefers
    // abortReason_ to libcurl's write error.
    return (self.*receive)(QByteArray(bytes, static_cast<qsizetype>(length))) ? length : CURL_WRITEFUNC_ERROR;
}

size_t Job::onRead(char* buffer, size_t size, size_t count, void* job)
{
    auto& self = *static_cast<Job*>(job);
    const qint64 length = self.upload_->read(buffer, qint64(size) * qint64(count));
    // libcurl asks for no more than the announced size, so reading nothing means that the file shrank.
    if (length <= 0) {
        self.abortReason_ = Error{kCannotReadFile, "reading upload file error\n"};
        return CURL_READFUNC_ABORT;
    }
    const bool goOn = self.tell(&Listener::onUploadBlock, QByteArray(buffer, length), self.upload_->size());
    return goOn ? static_cast<size_t>(length) : CURL_READFUNC_ABORT;
}

int Job::onProgress(void* job, curl_off_t, curl_off_t, curl_off_t toSend, curl_off_t sent)
{
    auto& self = *static_cast<Job*>(job);
    // libcurl also calls this when nothing has moved, so only growth counts as activity.
    if (sent > self.sent_) {
        self.noteActivity();
        self.tell(&Listener::onUploadProgress, sent, toSend);
    }
    self.sent_ = sent;
    return 0;
}

std::optional<Error> Job::prepare()
{
    if (!request_.url.contains("://"))
        return Error{kBadUrl, "the address has no scheme"};

    Easy& easy = easy_.emplace(request_);
    easy.set(CURLOPT_HEADERFUNCTION, &onReceived<&Job::receiveHeaderLine>);
    easy.set(CURLOPT_WRITEFUNCTION, &onReceived<&Job::receiveData>);
    easy.set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    easy.set(CURLOPT_NOPROGRESS, 0L);
    for (const CURLoption option : {CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_READDATA, CURLOPT_XFERINFODATA})
        easy.set(option, this);

    if (!request_.uploadFile.isEmpty()) {
        if (!upload_.emplace(request_.uploadFile).open(QIODevice::ReadOnly))
            return Error{kCannotReadFile, upload_->errorString()};
        easy.set(CURLOPT_POST, 1L);
        easy.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_->size()));
        easy.set(CURLOPT_READFUNCTION, &onRead);
    }
    noteActivity();
    return easy.errorFor(easy.setUpResult());
}

void Job::applyPause()
{
    if (paused_ == wantsPause_)
        return;
    // libcurl refuses until there is a connection; the next round tries again.
    if (curl_easy_pause(handle(), paused_ ? CURLPAUSE_CONT : CURLPAUSE_ALL) == CURLE_BAD_FUNCTION_ARGUMENT)
        return;
    paused_ = !paused_;
    // Time spent paused is not silence: after a 60 s pause with a 15 s limit, the old deadline
    // would be 45 s past.
    noteActivity();
}

Job::Time Job::deadline() const
{
    const bool waitsForEver = paused_ || request_.silenceTimeout <= std::chrono::milliseconds::zero();
    return waitsForEver ? Time::max() : lastActivity_ + request_.silenceTimeout;
}

bool Job::receiveHeaderLine(const QByteArray& line)
{
    if (headAnnounced_)
        return true; // A trailer.

    if (line.startsWith("HTTP/")) {
        // Redirects and interim replies each begin with a status line; starting afresh keeps their
        // fields out of the final head.
        head_ = {};
        // "HTTP/1.1 404 Not Found" gives 404; a line without a number gives 0.
        head_.status = line.simplified().split(' ').value(1).toInt();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        head_.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    } else if (line.trimmed().isEmpty()) {
        // The length of a compressed body says nothing of what the listener will get.
        const bool inflated = request_.acceptCompressed && head_.headers.contains("content-encoding");
        head_.contentLength = inflated ? 0 : std::max(0LL, head_.headers.value("content-length").toLongLong());
        head_.url = easy_->effectiveUrl();
        return tell(&Listener::onHeaderBlock, head_);
    }
    return true;
}

bool Job::receiveData(const QByteArray& chunk)
{
    received_ += chunk.size();
    // The order matters: the head goes out before any data, and a chunk that crosses the limit is
    // not delivered. With a limit of 100 and 95 received, a chunk of 10 makes 105 and ends the
    // transfer.
    return announceHead() && fits(received_) && (chunk.isEmpty() || tell(&Listener::onData, chunk));
}

/// Only a body, or the end, shows that a head was the last one.
bool Job::announceHead()
{
    // The flag is set before the call, so the head goes out at most once.
    return std::exchange(headAnnounced_, true) || (fits(head_.contentLength) && tell(&Listener::onHead, head_));
}

bool Job::fits(qint64 bodyLength)
{
    if (request_.largestBody <= 0 || bodyLength <= request_.largestBody)
        return true;
    abortReason_ = Error{kTooLarge, "the reply is larger than " + QString::number(request_.largestBody) + " bytes"};
    return false;
}

void Job::finish(CURLcode result)
{
    // A reply without a body, such as a 204, has not announced its head yet. Doing so may set
    // abortReason_, so it comes before that is read.
    if (result == CURLE_OK)
        announceHead();
    end(abortReason_ ? abortReason_ : easy_->errorFor(result));
}

void Job::end(const std::optional<Error>& error)
{
    // cancel() lets go of the listener, so onEnd must come first. After an earlier cancel(),
    // tell() stays silent here.
    tell(&Listener::onEnd, error);
    cancel();
    easy_.reset();
    upload_.reset();
}

} // namespace zv::http
