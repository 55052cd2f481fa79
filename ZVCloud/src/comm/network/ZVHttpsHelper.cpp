#include "comm/network/ZVHttpsHelper.h"

#include "comm/coding/Digest.h"
#include "platform/ServiceSettings.h"

#include <optional>

namespace {

constexpr qsizetype kMaxDots = 2;
constexpr quint32 kPictureHosts = 10;

/// The part of an address before its path, and where the path begins.
struct Origin {
    QString scheme;
    QString host;
    int port = -1;
    qsizetype pathStart = 0;

    bool operator==(const Origin&) const = default;
};

std::optional<Origin> originOf(const QString& address)
{
    const qsizetype separator = address.indexOf(u"://");
    if (separator <= 0)
        return std::nullopt;
    qsizetype pathStart = separator + 3;
    while (pathStart < address.size() && !QStringView(u"/?#").contains(address[pathStart]))
        ++pathStart;
    const QUrl url(address.first(pathStart), QUrl::StrictMode);
    // An address with a user in it is left as it came: it is not one that the service names for its files.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;
    return Origin{url.scheme(), url.host(), url.port(), pathStart};
}

QString withOrigin(const QString& address, const Origin& origin)
{
    const QString host = origin.host.contains(u':') ? u'[' + origin.host + u']' : origin.host;
    const QString port = origin.port >= 0 ? u':' + QString::number(origin.port) : QString();
    return origin.scheme + QStringLiteral("://") + host + port + address.sliced(origin.pathStart);
}

QUrl roleOf(ZVHttpsHelper::DomainType type)
{
    return QUrl(zv::serviceAddress(type == ZVHttpsHelper::DomainType::Second ? "domain2" : "domain"));
}

bool isWithin(const QString& host, const QString& domain)
{
    return host == domain || host.endsWith(u'.' + domain);
}

ZVHttpsHelper::DomainType domainTypeOf(const QString& host)
{
    using enum ZVHttpsHelper::DomainType;
    const QString lowered = host.toLower();
    if (isWithin(lowered, roleOf(Main).host()))
        return Main;
    return isWithin(lowered, roleOf(Second).host()) ? Second : Foreign;
}

bool isWebScheme(const QString& scheme)
{
    return scheme == u"http" || scheme == u"https";
}

QString rewritten(const QString& address, bool trimPort, bool spreadPictures)
{
    std::optional<Origin> origin = originOf(address);
    if (!origin)
        return address;
    const Origin original = *origin;
    if (trimPort)
        origin->port = -1;

    if (const auto type = domainTypeOf(origin->host); type != ZVHttpsHelper::DomainType::Foreign) {
        const QUrl role = roleOf(type);
        if (origin->scheme != role.scheme() && isWebScheme(origin->scheme) && isWebScheme(role.scheme())) {
            origin->scheme = role.scheme();
            origin->port = origin->host == role.host() ? role.port() : -1;
        }
        // The configured host itself has its certificate, and may be a numeric address, which has no hosts below.
        if (spreadPictures && ZVHttpsHelper::zvEnableHttpsMode(type) && origin->host != role.host() &&
            ZVHttpsHelper::spotCountForHost(origin->host) > kMaxDots) {
            const quint32 number = HashString(origin->host.toUtf8()) % kPictureHosts;
            origin->host = "img" + (number > 0 ? QString::number(number) : QString()) + u'.' +
                           roleOf(ZVHttpsHelper::DomainType::Main).host();
        }
    }
    return *origin == original ? address : withOrigin(address, *origin);
}

} // namespace

ZVHttpsHelper::DomainType ZVHttpsHelper::getDomainTypeForUrl(const QUrl& url)
{
    return url.host().isEmpty() ? DomainType::Foreign : domainTypeOf(url.host());
}

bool ZVHttpsHelper::zvEnableHttpsMode(DomainType type)
{
    return roleOf(type).scheme() == u"https";
}

QString ZVHttpsHelper::zvUrlStringFollowingServiceScheme(const QString& url)
{
    return rewritten(url, false, false);
}

QUrl ZVHttpsHelper::zvHttpsImageUrlStringFromNSURL(const QUrl& url, bool trimPortOfAddress)
{
    const QUrl parsed(rewritten(url.toString(QUrl::FullyEncoded), trimPortOfAddress, true), QUrl::StrictMode);
    return parsed.isValid() ? parsed : url;
}

QString ZVHttpsHelper::zvHttpsImageUrlStringFromUrlString(const QString& url, bool trimPortOfAddress)
{
    return rewritten(url, trimPortOfAddress, true);
}
