#pragma once

#include <QDBusConnection>
#include <QObject>

#include <chrono>
#include <optional>

namespace zv {

class MprisPlayerAdaptor;

/// The track that the desktop shows in its now-playing widget.
struct MprisTrack {
    std::optional<quint64> id; ///< None while only a placeholder is shown.
    QString title;
    QString artist;
    QString album;
    QString coverPath;
    std::chrono::microseconds length{0};

    bool operator==(const MprisTrack&) const = default;
};

/// Offers a player to the desktop over MPRIS 2: the owner sets what is shown and answers the requests. A signal goes
/// out on the bus only for what changed, and never for the position's steady advance. Without a bus it does nothing.
class MprisService : public QObject {
    Q_OBJECT

public:
    enum class Status { Stopped, Playing, Paused };

    /// `name` ends the bus name and is also the desktop entry's; `identity` is shown to the listener.
    MprisService(QString name, QString identity, QObject* parent = nullptr);
    ~MprisService() override;

    void setTrack(const MprisTrack& track);
    void setStatus(Status status);
    void setVolume(double volume);
    void setPosition(std::chrono::microseconds position) { position_ = position; }
    /// The position jumped, which the desktop cannot work out for itself.
    void announceSeek(std::chrono::microseconds position);

    [[nodiscard]] const QString& name() const { return name_; }
    [[nodiscard]] const QString& identity() const { return identity_; }
    [[nodiscard]] const MprisTrack& track() const { return track_; }
    [[nodiscard]] Status status() const { return status_; }
    [[nodiscard]] double volume() const { return volume_; }
    [[nodiscard]] std::chrono::microseconds position() const { return position_; }

Q_SIGNALS:
    void playRequested();
    void pauseRequested();
    void toggleRequested();
    void stopRequested();
    void nextRequested();
    void previousRequested();
    void positionRequested(std::chrono::microseconds position);
    void volumeRequested(double volume);
    void raiseRequested();

private:
    void announce(const char* property);

    QString name_;
    QString identity_;
    MprisTrack track_;
    Status status_ = Status::Stopped;
    double volume_ = 1.0;
    std::chrono::microseconds position_{0};
    MprisPlayerAdaptor* player_;
    QDBusConnection bus_;
};

} // namespace zv
