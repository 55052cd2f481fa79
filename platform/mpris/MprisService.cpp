#include "platform/mpris/MprisService.h"

#include "platform/mpris/MprisAdaptors.h"
#include "platform/session/SessionBus.h"

#include <QDBusMessage>

namespace zv {
namespace {

constexpr auto kObjectPath = "/org/mpris/MediaPlayer2";
/// A connection of its own, so that the name leaves the bus together with the service.
constexpr auto kConnectionName = "mpris";

} // namespace

MprisService::MprisService(QString name, QString identity, QObject* parent)
    : QObject(parent), name_(std::move(name)), identity_(std::move(identity)), player_(new MprisPlayerAdaptor(*this)),
      bus_(connectToSessionBus(kConnectionName))
{
    new MprisRootAdaptor(*this);
    if (bus_.registerObject(kObjectPath, this))
        bus_.registerService("org.mpris.MediaPlayer2." + name_);
}

MprisService::~MprisService()
{
    // The bus's connection lives on a thread of its own and dies there later. Cut its links to this object first, or
    // as it dies it reads this object while this thread destroys it.
    disconnect();
    bus_.unregisterObject(kObjectPath);
    QDBusConnection::disconnectFromBus(kConnectionName);
}

void MprisService::setTrack(const MprisTrack& track)
{
    if (std::exchange(track_, track) != track)
        announce("Metadata");
}

void MprisService::setStatus(Status status)
{
    if (std::exchange(status_, status) != status)
        announce("PlaybackStatus");
}

void MprisService::setVolume(double volume)
{
    if (std::exchange(volume_, volume) != volume)
        announce("Volume");
}

void MprisService::announceSeek(std::chrono::microseconds position)
{
    position_ = position;
    Q_EMIT player_->Seeked(position.count());
}

void MprisService::announce(const char* property)
{
    if (!bus_.isConnected())
        return;
    auto signal = QDBusMessage::createSignal(kObjectPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
    signal << "org.mpris.MediaPlayer2.Player" << QVariantMap{{property, player_->property(property)}} << QStringList();
    bus_.send(signal);
}

} // namespace zv
