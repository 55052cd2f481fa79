#include "comm/cache/CacheFile.h"

#include "comm/appinfo/CAppInfo.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace zv {

QString cacheFilePath(const QString& name)
{
    return CAppInfo::GetInstance().folders().musicLibDir + '/' + name;
}

bool writeCacheFile(const QString& path, const QByteArray& content)
{
    if (!writeFileAtomically(path, content))
        return false;
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        file.setFileTime(Clock::now(), QFileDevice::FileModificationTime);
    return true;
}

std::optional<std::chrono::milliseconds> cacheFileAge(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    return std::chrono::milliseconds(Clock::millisecondsSinceEpoch() - file.lastModified().toMSecsSinceEpoch());
}

} // namespace zv
