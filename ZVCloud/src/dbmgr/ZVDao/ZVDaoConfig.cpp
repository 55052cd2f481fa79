/*
 * Stores settings as text under unique keys. SetValue asks HasKey first and then updates or
 * inserts; these are separate statements, so the caller must keep other writers out between them.
 */
#include "dbmgr/ZVDao/ZVDaoConfig.h"

#include "platform/Log.h"

namespace zvsync {

bool ZVDaoConfig::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS nativeconfig (id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL UNIQUE,"
        "value TEXT);");
}

bool ZVDaoConfig::HasKey(const QString& key) const
{
    return db_.exists("SELECT 1 FROM nativeconfig WHERE key = ?", key);
}

bool ZVDaoConfig::UpdateValue(const QString& key, const QString& value) const
{
    return db_.run("UPDATE nativeconfig SET value = ? WHERE key = ?", value, key);
}

bool ZVDaoConfig::InsertValue(const QString& key, const QString& value) const
{
    // Fails for a key that is already stored, because key is UNIQUE.
    return db_.run("INSERT INTO nativeconfig (key, value) VALUES (?, ?)", key, value);
}

bool ZVDaoConfig::SetValue(const QString& key, const QString& value) const
{
    return HasKey(key) ? UpdateValue(key, value) : InsertValue(key, value);
}

std::optional<QString> ZVDaoConfig::GetValue(const QString& key) const
{
    constexpr const char* kSelect = "select value from nativeconfig where key=?";
    qCDebug(zv::trace, "getNativeConfigKeyValue sql: %s\ngetNativeConfigKeyValue 1111", kSelect);
    const auto values = db_.rows(zv::sqlite::firstColumn<QString>, kSelect, key);
    // Reading a list keeps a failed query apart from a missing key: no list at all gives nullopt,
    // while an empty list gives an empty string.
    if (!values || values->empty()) {
        qCDebug(zv::trace, "getNativeConfigKeyValue 4444");
        return values ? std::optional(QString()) : std::nullopt;
    }
    qCDebug(zv::trace, "getNativeConfigKeyValue 2222\ngetNativeConfigKeyValue 333 %s", qUtf8Printable(values->front()));
    return values->front();
}

} // namespace zvsync
