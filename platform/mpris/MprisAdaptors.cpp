/*
 * Turns bus calls into the service's requests and the service's state into bus values. Seeks and
 * volume changes are checked or clamped here and then only emitted as signals, so the service's
 * own state stays as it was until its setters are called. The reading side builds each answer
 * afresh from the service.
 */
#include "platform/mpris/MprisAdaptors.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace zv {

using std::chrono::microseconds;

void MprisPlayerAdaptor::Seek(qlonglong offset)
{
    const microseconds length = service_.track().length;
    // Clamping the offset first keeps the sum from overflowing: in a 200 s track at 50 s, a huge
    // offset is cut to 200 s, the sum is 250 s, and the next clamp gives 200 s.
    const microseconds target = service_.position() + std::clamp(microseconds(offset), -length, length);
    Q_EMIT service_.positionRequested(std::clamp(target, microseconds::zero(), length));
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& track, qlonglong position)
{
    // A request made for the track before must not move this one, nor one for a place the track is known not to reach.
    const microseconds length = service_.track().length;
    if (track == trackPath() && position >= 0 && (length <= microseconds::zero() || microseconds(position) <= length))
        Q_EMIT service_.positionRequested(microseconds(position));
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    switch (service_.status()) {
    case MprisService::Status::Playing:
        return "Playing";
    case MprisService::Status::Paused:
        return "Paused";
    case MprisService::Status::Stopped:
        break;
    }
    return "Stopped";
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    const MprisTrack& track = service_.track();
    QVariantMap metadata{
        {"mpris:trackid", QVariant::fromValue(trackPath())},
        {"xesam:title", track.title},
        {"xesam:artist", QStringList{track.artist}},
        {"xesam:album", track.album},
    };
    if (track.length > microseconds::zero())
        metadata["mpris:length"] = static_cast<qlonglong>(track.length.count());
    if (!track.coverPath.isEmpty())
        metadata["mpris:artUrl"] = QUrl::fromLocalFile(track.coverPath).toString(QUrl::FullyEncoded);
    return metadata;
}

QDBusObjectPath MprisPlayerAdaptor::trackPath() const
{
    const auto id = service_.track().id;
    // The same path goes out as mpris:trackid and is compared in SetPosition, so both must come
    // from here; id 7 gives /zeva/track/7.
    return QDBusObjectPath(id ? "/zeva/track/" + QString::number(*id) : "/org/mpris/MediaPlayer2/TrackList/NoTrack");
}

void MprisPlayerAdaptor::setVolume(double volume)
{
    // NaN compares false with both bounds, so std::clamp would let it through.
    if (!std::isnan(volume))
        Q_EMIT service_.volumeRequested(std::clamp(volume, 0.0, 1.0));
}

} // namespace zv
