/*
 * Hands bytes from one maker to waiting readers, or reads a whole file that needs no maker.
 * append(), finish() and fail() change the state under the mutex and wake the readers waiting in
 * size() and read(). Once finished or failed, a stream is settled, and later calls by the maker
 * change nothing.
 */
#include "devservice/frame/Stream.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace devservice {

Stream::~Stream()
{
    if (file_ >= 0)
        close(file_);
}

std::shared_ptr<Stream> Stream::ofFile(const QString& path)
{
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat facts {};
    // The open descriptor is examined, not the path, so the size is that of the very file read
    // later. A folder can be opened for reading too, so only regular files pass.
    if (file < 0 || fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        if (file >= 0)
            close(file);
        return nullptr;
    }
    auto stream = std::make_shared<Stream>(qint64(facts.st_size));
    stream->file_ = file;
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
    if (file_ >= 0)
        return readFile(offset, length);
    // Needs no lock, as neither member changes after construction. With 1000 bytes promised and an
    // end of 128, the end starts at 872, so offset 900 is answered from its byte 28 without
    // waiting.
    if (const qint64 endsAt = promised_.value_or(0) - end_.size(); !end_.isEmpty() && offset >= endsAt)
        return end_.mid(offset - endsAt, length);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return made_.size() > offset || isSettled(); });
    // Bytes made before a failure are still given out; only a reader that wants later ones gets
    // the exception.
    if (made_.size() <= offset && failure_)
        throw std::runtime_error(*failure_);
    return made_.mid(offset, length);
}

QByteArray Stream::readFile(qint64 offset, qint64 length) const
{
    QByteArray piece(qBound<qint64>(0, length, *promised_ - offset), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < piece.size()) {
        // pread() takes its own position, so readers on several threads can share the descriptor.
        // It may give less than asked, hence the loop.
        const ssize_t got = pread(file_, piece.data() + done, size_t(piece.size() - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(std::string("cannot read a recording: ") + std::strerror(errno));
        if (got == 0)
            throw std::runtime_error("a recording became shorter while it was read");
        done += got;
    }
    return piece;
}

void Stream::append(const QByteArray& bytes)
{
    const std::scoped_lock lock(mutex_);
    if (isSettled())
        return;
    // The maker's share stops where the promised end begins. A piece that would cross that point
    // is dropped whole.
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
    // The end counts towards the promise: of 1000 bytes with an end of 128, the maker must have
    // appended exactly 872.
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
