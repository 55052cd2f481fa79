#include "comm/config/CRuntimeConfig.h"

#include "platform/Shared.h"

#include <QFileInfo>

CRuntimeConfig& CRuntimeConfig::GetInstance()
{
    return zv::shared<CRuntimeConfig>();
}

void CRuntimeConfig::Init(int mode, const QString& dbPath)
{
    const std::lock_guard lock(mutex_);
    mode_ = mode;
    dbPath_ = dbPath;
    dbNew_ = !QFileInfo::exists(dbPath);
}

int CRuntimeConfig::GetMode() const
{
    const std::lock_guard lock(mutex_);
    return mode_;
}

QString CRuntimeConfig::GetDbPath() const
{
    const std::lock_guard lock(mutex_);
    return dbPath_;
}

bool CRuntimeConfig::IsDbNew() const
{
    const std::lock_guard lock(mutex_);
    return dbNew_;
}

void CRuntimeConfig::SetDbNew(bool isNew)
{
    const std::lock_guard lock(mutex_);
    dbNew_ = isNew;
}

void CRuntimeConfig::SetValue(const QString& key, const QString& value)
{
    const std::lock_guard lock(mutex_);
    values_.insert(key, value);
}

QString CRuntimeConfig::GetValue(const QString& key) const
{
    const std::lock_guard lock(mutex_);
    return values_.value(key);
}
