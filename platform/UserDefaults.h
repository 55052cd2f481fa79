#pragma once

#include "platform/SerialQueue.h"

#include <QVariant>

#include <mutex>

namespace zv {

/// The listener's settings: property-list values by key, kept in "defaults.plist" in the settings folder.
///
/// Safe from any thread. A change is visible at once and reaches the disk right after, off the caller's thread.
/// An unreadable file gives the defaults; with an unwritable one the settings last until the program ends.
class UserDefaults {
public:
    static UserDefaults& standard();
    UserDefaults();

    /// The fallback, by default an invalid QVariant, when the key is absent.
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    bool contains(const QString& key) const { return value(key).isValid(); }

    /// An invalid value removes the key.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key) { setValue(key, {}); }

    /// Waits until every change so far has been written.
    void synchronize() { writer_.drain(); }

private:
    void save();

    const QString path_;
    mutable std::mutex mutex_;
    QVariantMap values_;
    bool savePending_ = false;
    bool unwritable_ = false; // the writer's alone
    SerialQueue writer_{"user_defaults"};
};

} // namespace zv
