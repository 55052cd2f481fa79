#pragma once

#include <QMap>
#include <QString>

#include <mutex>

/// Values that several parts of the core library must agree on while it runs. Nothing is saved. Thread-safe.
class CRuntimeConfig {
public:
    /// The seconds between two cloud synchronisations.
    static constexpr char kCloudSyncTimeKey[] = "synckey_cloudsynctime";

    static CRuntimeConfig& GetInstance();

    /// Also notes whether the database file is still missing.
    void Init(int mode, const QString& dbPath);

    [[nodiscard]] int GetMode() const;
    /// The path of "cloud.db"; empty until CAppInfo exists.
    [[nodiscard]] QString GetDbPath() const;
    [[nodiscard]] bool IsDbNew() const;
    void SetDbNew(bool isNew);

    void SetValue(const QString& key, const QString& value);
    /// Empty for a key that was never set.
    [[nodiscard]] QString GetValue(const QString& key) const;

private:
    mutable std::mutex mutex_;
    int mode_ = 0;
    QString dbPath_;
    bool dbNew_ = true;
    QMap<QString, QString> values_;
};
