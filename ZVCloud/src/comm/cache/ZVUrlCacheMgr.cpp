#include "comm/cache/ZVUrlCacheMgr.h"

#include "comm/cache/CacheFile.h"
#include "platform/Files.h"
#include "platform/Shared.h"

#include <QFile>

ZVUrlCacheMgr& ZVUrlCacheMgr::shareIns()
{
    return zv::shared<ZVUrlCacheMgr>();
}

std::optional<QByteArray> ZVUrlCacheMgr::readCacheUseRule(const ZVUrlCacheRule& rule) const
{
    const QString path = rule.makeCacheFileName();
    const auto age = zv::cacheFileAge(path);
    if (!age)
        return std::nullopt;
    if (rule.cacheFileExpireTime.count() > 0 && (age->count() < 0 || *age > rule.cacheFileExpireTime))
        return std::nullopt;

    auto data = zv::readFile(path);
    if (data && rule.cacheFileCheckDelegate && !rule.cacheFileCheckDelegate(path, *data))
        return std::nullopt;
    return data;
}

bool ZVUrlCacheMgr::writeCacheUseRule(const ZVUrlCacheRule& rule, const QByteArray& data) const
{
    return !data.isEmpty() && !rule.urlstr.isEmpty() && zv::writeCacheFile(rule.makeCacheFileName(), data);
}

void ZVUrlCacheMgr::deleteCacheUseRule(const ZVUrlCacheRule& rule) const
{
    if (!rule.urlstr.isEmpty())
        QFile::remove(rule.makeCacheFileName());
}
