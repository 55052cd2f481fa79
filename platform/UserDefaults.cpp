/*
 * Holds the settings in a map under a mutex and writes the whole map out on a serial queue. A
 * change posts a save unless one is already waiting, and the save does its file work on a copy,
 * without the lock.
 */
#include "platform/UserDefaults.h"

#include "platform/Files.h"
#include "platform/PropertyList.h"
#include "platform/Shared.h"

#include <QDebug>
#include <QFile>

namespace zv {

UserDefaults& UserDefaults::standard()
{
    return shared<UserDefaults>();
}

UserDefaults::UserDefaults() : path_(settingsFolder() + "/defaults.plist")
{
    if (const auto stored = plist::read(path_); stored && stored->typeId() == QMetaType::QVariantMap)
        values_ = stored->toMap();
    else if (QFile::exists(path_))
        qWarning().noquote() << "cannot read the settings in" << path_ << "- using the defaults";
}

QVariant UserDefaults::value(const QString& key, const QVariant& fallback) const
{
    const std::lock_guard lock(mutex_);
    return values_.value(key, fallback);
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    const std::lock_guard lock(mutex_);
    // An absent key reads as an invalid value, so removing it again ends here too and writes
    // nothing.
    if (values_.value(key) == value)
        return;
    if (value.isValid())
        values_.insert(key, value);
    else
        values_.remove(key);
    if (!std::exchange(savePending_, true))
        writer_.post([this] { save(); });
}

void UserDefaults::save()
{
    std::unique_lock lock(mutex_);
    // Cleared under the same lock as the copy is made, so a change that misses this copy posts
    // another save.
    savePending_ = false;
    const QVariantMap snapshot = values_;
    lock.unlock();

    // Every change tries again, but a file that stays unwritable is reported only once.
    unwritable_ =
        !writeFileAtomically(path_, plist::serialize(snapshot), unwritable_ ? OnFailure::Quiet : OnFailure::Log);
}

} // namespace zv
