#include "devservice/frame/Stream.h"

#include <stdexcept>

namespace devservice {

std::shared_ptr<Stream> Stream::whole(const QByteArray& bytes)
{
    auto stream = std::make_shared<Stream>(bytes.size());
    stream->made_ = bytes;
    stream->isFinished_ = true;
    return stream;
}

qint64 Stream::size() const
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return promised_ || isSettled(); });
    if (failure_)
        throw std::runtime_error(*failure_);
    return promised_ ? *promised_ : made_.size();
}

QByteArray Stream::read(qint64 offset, qint64 length) const
{
    if (const qint64 endsAt = promised_.value_or(0) - end_.size(); !end_.isEmpty() && offset >= endsAt)
        return end_.mid(offset - endsAt, length);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return made_.size() > offset || isSettled(); });
    if (made_.size() <= offset && failure_)
        throw std::runtime_error(*failure_);
    return made_.mid(offset, length);
}

void Stream::append(const QByteArray& bytes)
{
    const std::scoped_lock lock(mutex_);
    if (isSettled())
        return;
    if (promised_ && made_.size() + bytes.size() > *promised_ - end_.size()) {
        failure_ = "made more than the " + std::to_string(*promised_) + " bytes promised";
    } else {
        if (promised_ && made_.isEmpty())
            made_.reserve(*promised_ - end_.size());
        made_.append(bytes);
    }
    changed_.notify_all();
}

bool Stream::finish()
{
    const std::scoped_lock lock(mutex_);
    if (isSettled())
        return isFinished_;
    if (promised_ && made_.size() + end_.size() != *promised_) {
        failure_ = "made " + std::to_string(made_.size() + end_.size()) + " of the " + std::to_string(*promised_) +
                   " bytes promised";
    } else {
        made_.append(end_);
        isFinished_ = true;
    }
    changed_.notify_all();
    return isFinished_;
}

void Stream::fail(const std::string& reason)
{
    const std::scoped_lock lock(mutex_);
    if (!isSettled())
        failure_ = reason;
    changed_.notify_all();
}

} // namespace devservice
