#include "comm/cache/ZVUrlCacheRule.h"

#include "comm/cache/CacheFile.h"
#include "comm/cipher/AddressCipher.h"
#include "comm/coding/Digest.h"

#include <QUrl>

QString ZVUrlCacheRule::makeCacheFileNameForUrl(const QString& url) const
{
    if (url.isEmpty())
        return {};

    const auto beginsWithAny = [](const QString& piece, const QStringList& prefixes) {
        return std::ranges::any_of(prefixes, [&](const QString& prefix) { return piece.startsWith(prefix); });
    };
    QStringList pieces = zv::queryOf(url).split('&');
    pieces.removeIf([&](const QString& piece) {
        return explicitQueryParas ? !beginsWithAny(piece, *explicitQueryParas)
                                  : beginsWithAny(piece, excludeQueryParas);
    });
    pieces.sort();

    const QUrl address(url);
    const QString scheme = address.scheme() == "https" ? "http" : address.scheme();
    const QString port = address.port() < 0 ? QString() : QString::number(address.port());
    return zv::cacheFilePath(digest_Md5_Str(scheme + address.host() + port + address.path() + pieces.join(QString())));
}
