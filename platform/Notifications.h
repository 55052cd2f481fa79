#pragma once

#include <QMetaObject>
#include <QVariant>

#include <functional>

namespace zv {

struct Notification {
    QString name;
    QVariant object; ///< what it is about; any copyable type, through QVariant::fromValue
    QVariantMap userInfo;
};

/// The notification centre: named announcements between parts that do not know each other.
namespace notifications {

/// Observers always run on the main thread, in the order added: before this returns when it is called there,
/// and in a later turn of the event loop when it is called from another thread.
void post(const QString& name, QVariant object = {}, QVariantMap userInfo = {});

/// Observes until the owner dies or the connection is given to QObject::disconnect.
QMetaObject::Connection observe(const QString& name, QObject* owner, std::function<void(const Notification&)> observer);
QMetaObject::Connection observe(const QString& name, QObject* owner, std::function<void()> observer);

} // namespace notifications
} // namespace zv
