#include "platform/desktop/DesktopNotifier.h"

#include "platform/session/SessionBus.h"

#include <QDBusPendingReply>
#include <QGuiApplication>

#include <atomic>

namespace zv {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
constexpr char kBannerKey[] = "default"; // the service's name for a click on the banner itself
constexpr char kButtonKey[] = "button";
constexpr int kUsualLifetime = -1;
constexpr int kQuitPatienceMs = 200;

QDBusMessage request(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    message.setArguments(arguments);
    return message;
}

/// A body is markup, in which quotes need no escape and not every service knows one.
QString escaped(QString text)
{
    return text.replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;");
}

/// Each notifier has a connection of its own, which it closes as it goes.
QString newBusName()
{
    static std::atomic<int> made = 0;
    return QStringLiteral("notifications-%1").arg(++made);
}

} // namespace

DesktopNotifier::DesktopNotifier(QString applicationName, QObject* parent)
    : QObject(parent), applicationName_(std::move(applicationName)), busName_(newBusName()),
      bus_(connectToSessionBus(busName_))
{
    bus_.connect(kService, kPath, kService, "ActionInvoked", this, SLOT(actionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kService, "NotificationClosed", this, SLOT(notificationClosed(uint)));
}

DesktopNotifier::~DesktopNotifier()
{
    if (shownId_ != 0)
        bus_.call(request("CloseNotification", {shownId_}), QDBus::Block, kQuitPatienceMs);
    // The connection dies later on a thread of its own, and must not reach this object then.
    bus_.disconnect(kService, kPath, kService, "ActionInvoked", this, SLOT(actionInvoked(uint, QString)));
    bus_.disconnect(kService, kPath, kService, "NotificationClosed", this, SLOT(notificationClosed(uint)));
    QDBusConnection::disconnectFromBus(busName_);
}

void DesktopNotifier::show(const Banner& banner)
{
    replaceWith(banner);
}

void DesktopNotifier::remove()
{
    replaceWith(std::nullopt);
}

void DesktopNotifier::replaceWith(std::optional<Banner> banner)
{
    wanted_ = std::move(banner);
    isOutdated_ = true;
    sendWanted();
}

void DesktopNotifier::sendWanted()
{
    if (!bus_.isConnected() || awaitsId_ || !std::exchange(isOutdated_, false))
        return;
    if (!wanted_) {
        if (shownId_ != 0)
            bus_.send(request("CloseNotification", {std::exchange(shownId_, 0)}));
        return;
    }

    const QString entry = QGuiApplication::desktopFileName();
    const QStringList actions{kBannerKey, applicationName_, kButtonKey, wanted_->actionTitle};
    const QVariantMap hints{{"desktop-entry", entry}, {"suppress-sound", true}};
    const QDBusMessage notify = request("Notify", {applicationName_, shownId_, entry, wanted_->title,
                                                   escaped(wanted_->body), actions, hints, kUsualLifetime});
    awaitsId_ = true;
    auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(notify), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        answer->deleteLater();
        const QDBusPendingReply<uint> id = *answer;
        shownId_ = id.isError() ? 0 : id.value();
        awaitsId_ = false;
        sendWanted();
    });
}

void DesktopNotifier::actionInvoked(uint id, const QString& key)
{
    if (id != shownId_)
        return;
    // The service may be about to close the clicked banner, and would close one that had replaced it instead.
    remove();
    if (key == kButtonKey)
        Q_EMIT actionClicked();
    else if (key == kBannerKey)
        Q_EMIT bannerClicked();
}

void DesktopNotifier::notificationClosed(uint id)
{
    if (id == shownId_)
        shownId_ = 0;
}

} // namespace zv
