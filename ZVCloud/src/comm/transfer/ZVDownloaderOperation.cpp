/*
 * Runs one HTTP transfer for one or more callers and passes them its head, its chunks and its end.
 * The head decides whether the data can be used, must be asked for again from 0, or counts as a
 * failure. Other callers can join until the first event is passed on; from then on the list of
 * callers is fixed. `mutex_` orders joining, sending and cancelling, but is not held while callers
 * are told.
 */
#include "comm/transfer/ZVDownloaderOperation.h"

#include "platform/Dispatch.h"
#include "platform/Notifications.h"

#include <QRegularExpression>

namespace http = zv::http;

namespace {

constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

/// Which part of the whole a reply holds.
struct Span {
    /// Negative when the reply does not say.
    qint64 first = 0;
    bool reachesEnd = true;
};

// Anything but a 206 counts as the whole file. A 206 without a readable range is accepted only if
// 0 was asked for; otherwise its start is unknown, -1.
Span spanOf(const http::Head& head, qint64 askedOffset)
{
    if (head.status != kPartialContent)
        return {};
    const QRegularExpression form(R"(^bytes\s*(\d+)-(\d+)/(\d+|\*))", QRegularExpression::CaseInsensitiveOption);
    const auto range = form.match(QString::fromLatin1(head.headers.value("content-range")));
    if (!range.hasMatch())
        return {.first = askedOffset == 0 ? 0 : -1};
    // `bytes 100-199/500` gives 100 and false, as 199 < 499. A total of `*` converts to 0, so the
    // end counts as reached.
    return {range.captured(1).toLongLong(), range.captured(2).toLongLong() >= range.captured(3).toLongLong() - 1};
}

void announce(const char* notification)
{
    // Only the pointer travels to the main thread, so the text must have static storage, as both
    // constants have.
    zv::postToMain([notification] { zv::notifications::post(notification); });
}

} // namespace

ZVDownloaderOperation::ZVDownloaderOperation(http::Transport& transport, http::Request request, qint64 offset,
                                             Blocks blocks, Finished finished)
    : transport_(transport), request_(std::move(request)), askedOffset_(offset),
      finished_(std::move(finished)), callers_{std::move(blocks)}, joinable_(request_.method == http::Method::Get)
{}

bool ZVDownloaderOperation::join(qint64 offset, const Blocks& blocks)
{
    const std::scoped_lock lock(mutex_);
    if (!joinable_ || cancelled_ || offset != askedOffset_)
        return false;
    callers_.push_back(blocks);
    return true;
}

bool ZVDownloaderOperation::isShared()
{
    const std::scoped_lock lock(mutex_);
    return callers_.size() > 1;
}

void ZVDownloaderOperation::cancel()
{
    // send() holds the same lock while it starts a transfer. So either send() sees the flag, or
    // the transfer it stored is seen here.
    std::unique_lock lock(mutex_);
    cancelled_ = true;
    const http::Transfer transfer = transfer_;
    lock.unlock();

    transfer.cancel();
    announce(kZVDownloadStopNotification);
    finished_(*this);
}

void ZVDownloaderOperation::send(qint64 offset)
{
    http::Request request = request_;
    if (request.method == http::Method::Get) {
        request.headers.insert("Range", "bytes=" + QByteArray::number(offset) + '-');
        // An offset counts the file's own bytes; the middle of a compressed stream would be of no use.
        request.acceptCompressed = offset == 0;
    }

    const auto self = shared_from_this();
    http::Listener listener{
        .onHead = [self, offset](const http::Head& head) { return self->receiveHead(head, offset); },
        .onData = [self](const QByteArray& chunk) { return self->receiveData(chunk); },
        .onEnd = [self](const std::optional<http::Error>& error) { self->end(error); },
    };
    const std::scoped_lock lock(mutex_);
    if (cancelled_)
        return;
    announce(kZVDownloadStartNotification);
    transfer_ = transport_.start(std::move(request), std::move(listener));
}

template <class Block, class... Arguments>
void ZVDownloaderOperation::tellCallers(Block Blocks::*block, const Arguments&... arguments)
{
    std::unique_lock lock(mutex_);
    joinable_ = false;
    lock.unlock();

    // No lock is needed, as `callers_` no longer changes. The flag is read before each block, so a
    // cancel from one block silences the rest.
    for (const Blocks& caller : callers_) {
        if (!cancelled_ && caller.*block)
            (caller.*block)(arguments...);
    }
}

bool ZVDownloaderOperation::receiveHead(const http::Head& head, qint64 offset)
{
    const Span span = spanOf(head, offset);
    // A whole file sent for offset 100 starts at 0 and is accepted; callers learn of the 0 through
    // `start`.
    const bool misplaced = span.first != 0 && span.first != offset;
    // What was kept cannot be continued, and asking from the same offset would fail the same way for ever.
    startOver_ = offset > 0 && (misplaced || head.status == kRangeNotSatisfiable);
    if (startOver_)
        return false;

    verdict_ = misplaced ? http::Error{http::kBadResponse, "the reply holds the wrong range"} : head.refusal();
    if (verdict_)
        return false;
    if (!span.reachesEnd)
        verdict_ = http::Error{http::kConnectionLost, "the reply stops short of the end"};

    expectedSize_ = head.contentLength;
    tellCallers(&Blocks::start, expectedSize_, span.first);
    return true;
}

bool ZVDownloaderOperation::receiveData(const QByteArray& chunk)
{
    tellCallers(&Blocks::progress, chunk, expectedSize_);
    return true;
}

void ZVDownloaderOperation::end(const std::optional<http::Error>& error)
{
    announce(kZVDownloadStopNotification);
    // The restart asks from 0, where `startOver_` cannot be set again, so it does not repeat. The
    // refused reply told callers nothing, so others may still join.
    if (std::exchange(startOver_, false))
        return send(0);
    tellCallers(&Blocks::completed, verdict_ ? verdict_ : error);
    finished_(*this);
}
