/*
 * Puts one MprisService on the bus as two interfaces. Both adaptors keep nothing but a reference
 * to the service: properties are read from it at the moment of the call, and methods become its
 * request signals. Seeked goes the other way, out to the bus when the service announces a jump.
 */
#pragma once

#include "platform/mpris/MprisService.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>

namespace zv {

/// The bus interface org.mpris.MediaPlayer2 of an MprisService.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ no)
    Q_PROPERTY(bool CanRaise READ yes)
    Q_PROPERTY(bool HasTrackList READ no)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)

public:
    // As a child of the service, the adaptor is found by Qt D-Bus when the service is registered
    // as an object, and is deleted with it.
    explicit MprisRootAdaptor(MprisService& service) : QDBusAbstractAdaptor(&service), service_(service) {}

public Q_SLOTS:
    void Raise() { Q_EMIT service_.raiseRequested(); }
    /// Every player has the method; CanQuit says that it has no effect.
    void Quit() {}

private:
    static bool yes() { return true; }
    static bool no() { return false; }
    static QStringList none() { return {}; }
    QString identity() const { return service_.identity(); }
    // The same string ends the bus name: a service named "x" is org.mpris.MediaPlayer2.x and
    // reports "x" here.
    QString desktopEntry() const { return service_.name(); }

    MprisService& service_;
};

/// The bus interface org.mpris.MediaPlayer2.Player of an MprisService.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double Rate READ rate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ yes)
    Q_PROPERTY(bool CanGoPrevious READ yes)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanSeek READ yes)
    Q_PROPERTY(bool CanControl READ yes)

public:
    explicit MprisPlayerAdaptor(MprisService& service) : QDBusAbstractAdaptor(&service), service_(service) {}

public Q_SLOTS:
    void Play() { Q_EMIT service_.playRequested(); }
    void Pause() { Q_EMIT service_.pauseRequested(); }
    void PlayPause() { Q_EMIT service_.toggleRequested(); }
    void Stop() { Q_EMIT service_.stopRequested(); }
    void Next() { Q_EMIT service_.nextRequested(); }
    void Previous() { Q_EMIT service_.previousRequested(); }
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& track, qlonglong position);
    /// Every player has the method; SupportedUriSchemes says that no address is taken.
    void OpenUri(const QString&) {}

Q_SIGNALS:
    // Emitted by MprisService::announceSeek, after it has stored the new position; Qt D-Bus relays
    // an adaptor's signals to the bus.
    void Seeked(qlonglong position);

private:
    static bool yes() { return true; }
    // Rate and both its limits read this one value, which tells clients that the speed is fixed.
    static double rate() { return 1.0; }
    // MprisService::announce also reads PlaybackStatus, Metadata and Volume by property name, so
    // renaming one of these properties means changing the string passed there.
    QString playbackStatus() const;
    QVariantMap metadata() const;
    QDBusObjectPath trackPath() const;
    double volume() const { return service_.volume(); }
    void setVolume(double volume);
    // In microseconds, as last given to the service; no change signal goes out for it, so clients
    // have to ask.
    qlonglong position() const { return service_.position().count(); }

    MprisService& service_;
};

} // namespace zv
