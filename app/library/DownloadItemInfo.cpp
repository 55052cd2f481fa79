/*
 * Runs one attempt at a time for a song. `start` asks for an address, `transferFrom` hands it to a
 * `SongTransfer`, and `measure` copies that transfer's figures on a timer until it ends in
 * `received` or `failed`. `stop` ends an attempt for pausing, failing, discarding, keeping and
 * destruction alike, and `transfer_` is set only between `transferFrom` and `stop`.
 */
#include "app/library/DownloadItemInfo.h"

#include "app/library/DownloadFolder.h"
#include "catalogue/source/OnlineDataSource.h"

#include <QFileInfo>

namespace {

using namespace std::chrono_literals;

constexpr auto kMeterInterval = 250ms;
/// The speed shown is a running mean over about so many readings.
constexpr qint64 kSpeedReadings = 4;

} // namespace

DownloadItemInfo::DownloadItemInfo(OnlineMediaItemPtr song, DownloadState state, qint64 totalSize)
    : song_(std::move(song)), state_(state)
{
    // Without an unfinished file the given size is ignored and the quality stays `None`, so that
    // `start` can take any quality.
    if (const auto begun = zv::downloads::begunQuality(*song_->itemInfo)) {
        quality_ = *begun;
        currentSize_ = QFileInfo(temporaryPath()).size();
        totalSize_ = totalSize;
    }
}

DownloadItemInfo::~DownloadItemInfo()
{
    stop();
}

void DownloadItemInfo::start(AudioQuality quality)
{
    // `discard` has to come before the new quality is set, since `temporaryPath` is built from
    // `quality_` and would otherwise name another file.
    if (currentSize_ == 0 && quality != quality_) {
        discard();
        quality_ = quality;
    }
    state_ = DownloadState::Downloading;
    failure_ = DownloadFailure::None;
    OnlineDataSource::instance().getOnlineItemDownloadUrl(
        *song_, SongRequestType::Download, quality_,
        {this, attempt_.only([this](const QString& address) { transferFrom(address); })});
    Q_EMIT changed();
}

void DownloadItemInfo::setDownloadState(DownloadState state)
{
    Q_ASSERT(state != DownloadState::Downloading);
    stop();
    if (std::exchange(state_, state) != state)
        Q_EMIT changed();
}

void DownloadItemInfo::discard()
{
    stop();
    QFile::remove(temporaryPath());
    currentSize_ = totalSize_ = 0;
}

bool DownloadItemInfo::keep(const std::function<bool(const QString&)>& isTaken)
{
    MediaItemInfo& song = *song_->itemInfo;
    // Read before `stop`, which empties `transfer_`.
    const QString extension = zv::downloads::extensionFor(transfer_->address(), quality_);
    const QString path = zv::downloads::freePath(song, extension, isTaken);
    stop();
    if (!QFile::rename(temporaryPath(), path)) {
        fail(DownloadFailure::Disk);
        return false;
    }
    song.type = MediaType::Downloaded;
    song.source = path;
    return true;
}

QString DownloadItemInfo::temporaryPath() const
{
    return zv::downloads::temporaryPath(*song_->itemInfo, quality_);
}

void DownloadItemInfo::transferFrom(const QString& address)
{
    if (address.isEmpty())
        return fail(DownloadFailure::NoAddress);

    const auto end = [this](DownloadFailure failure) {
        if (failure == DownloadFailure::None)
            Q_EMIT received();
        else
            fail(failure);
    };
    transfer_ = std::make_shared<SongTransfer>(address, temporaryPath(), totalSize_,
                                               SongTransfer::Completion(this, attempt_.also(end)));
    transfer_->start();
    meter_.startRepeating(kMeterInterval, [this] { measure(); });
}

void DownloadItemInfo::measure()
{
    const qint64 before = std::exchange(currentSize_, transfer_->currentSize());
    // 50,000 new bytes in 250 ms count as 200,000 a second. The size can fall when the transfer
    // restarts its file, which counts as 0.
    const qint64 reading = std::max<qint64>(currentSize_ - before, 0) * (1s / kMeterInterval);
    // The first reading is taken whole. After 400,000, a reading of 800,000 gives (400,000 * 3 +
    // 800,000) / 4 = 500,000.
    speed_ = speed_ == 0 ? reading : (speed_ * (kSpeedReadings - 1) + reading) / kSpeedReadings;
    totalSize_ = transfer_->totalSize();
    Q_EMIT changed();
}

void DownloadItemInfo::stop()
{
    attempt_.cancel();
    meter_.stop();
    speed_ = 0;
    if (const auto transfer = std::exchange(transfer_, nullptr)) {
        transfer->stop();
        // Asked of the file once the transfer has stopped, as bytes may have come since the last
        // reading.
        currentSize_ = QFileInfo(temporaryPath()).size();
        totalSize_ = transfer->totalSize();
    }
}

void DownloadItemInfo::fail(DownloadFailure failure)
{
    // Set before the state, so that whoever hears `changed` finds the reason.
    failure_ = failure;
    setDownloadState(DownloadState::Failed);
    Q_EMIT failed();
}
