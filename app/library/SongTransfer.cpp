#include "app/library/SongTransfer.h"

#include "comm/transfer/ZVDownloadManager.h"
#include "platform/Files.h"

#include <QDebug>
#include <QDir>

#include <cerrno>
#include <unistd.h>

SongTransfer::SongTransfer(QString address, const QString& path, qint64 knownTotal, Completion completion)
    : address_(std::move(address)), completion_(std::move(completion)), totalSize_(knownTotal), file_(path)
{}

void SongTransfer::start()
{
    QDir().mkpath(QFileInfo(file_).path());
    errno = 0;
    if (!file_.open(QIODevice::Append | QIODevice::Unbuffered))
        return failToWrite();
    currentSize_ = file_.size();
    ZVDownloadManager::shareDownloadManager2DownloadMusic().startDownload2DownloadMusic(
        address_, HttpMethodType::Get, shared_from_this(), currentSize_);
}

void SongTransfer::stop()
{
    ZVDownloadManager::shareDownloadManager2DownloadMusic().stopDownload(address_);
}

void SongTransfer::notifyDownloadStart(qint64 expectedSize, qint64 offset)
{
    const qint64 total = expectedSize > 0 ? offset + expectedSize : 0;
    const bool isAnotherFile = offset > 0 && total > 0 && totalSize_ > 0 && total != totalSize_;
    if (total > 0 || offset == 0)
        totalSize_ = total;

    // A server that ignores Range sends the song from its start; appending that would corrupt the file. So would the
    // end of a recording that has been replaced meanwhile, which the next attempt then fetches whole.
    if (currentSize_ > 0 && (offset == 0 || isAnotherFile)) {
        if (!file_.resize(0))
            return failToWrite();
        currentSize_ = 0;
    }
    if (isAnotherFile)
        fail(DownloadFailure::Connection);
}

void SongTransfer::notifyProgress(const QByteArray& chunk, qint64)
{
    if (hasFailed_)
        return;
    errno = 0;
    if (file_.write(chunk) != chunk.size())
        return failToWrite();
    currentSize_ += chunk.size();
    hasReceived_ = true;
}

void SongTransfer::notifyDownloadStatus(DownloadStatus status, const std::optional<zv::http::Error>& error)
{
    if (hasFailed_ || (status != DownloadStatus::Completed && status != DownloadStatus::Failed))
        return;
    if (error || !hasReceived_ || (totalSize_ > 0 && currentSize_ != totalSize_))
        return fail(DownloadFailure::Connection);

    // Some disks only now say that they are full, and a power cut must not leave a short file under the final name.
    zv::runInBackground([self = shared_from_this()] {
        const bool isStored = ::fdatasync(self->file_.handle()) == 0;
        if (isStored)
            zv::noteWriteKept(self->file_.fileName());
        self->completion_(isStored ? DownloadFailure::None : DownloadFailure::Disk);
    });
}

void SongTransfer::failToWrite()
{
    // Every download fails alike on a full disk, and one line says it for all of them.
    if (!zv::isFullDiskError(errno))
        qWarning().noquote() << "cannot write" << file_.fileName() << "-" << file_.errorString();
    else if (zv::isFirstWriteLostToFullDisk(file_.fileName()))
        qWarning().noquote() << "cannot write" << file_.fileName() << "- the disk is full";
    fail(DownloadFailure::Disk);
}

void SongTransfer::fail(DownloadFailure failure)
{
    hasFailed_ = true;
    completion_(failure);
}
