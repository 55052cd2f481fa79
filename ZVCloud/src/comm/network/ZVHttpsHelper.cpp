#include "comm/network/ZVHttpsHelper.h"

#include "comm/coding/Digest.h"
#include "platform/ServiceSettings.h"

namespace {

constexpr qsizetype kMaxDots = 2;
constexpr quint32 kPictureHosts = 10;

QString domainOf(const QString& role)
{
    return QUrl(zv::serviceAddress(role)).host();
}

bool isWithin(const QString& host, const QString& domain)
{
    return host == domain || host.endsWith('.' + domain);
}

} // namespace

ZVHttpsHelper::DomainType ZVHttpsHelper::getDomainTypeForUrl(const QUrl& url)
{
    if (isWithin(url.host(), domainOf("domain")))
        return DomainType::Main;
    return isWithin(url.host(), domainOf("domain2")) ? DomainType::Second : DomainType::Foreign;
}

QUrl ZVHttpsHelper::zvHttpsImageUrlStringFromNSURL(QUrl url, bool trimPortOfAddress)
{
    if (trimPortOfAddress)
        url.setPort(-1);
    if (getDomainTypeForUrl(url) == DomainType::Foreign)
        return url;

    if (url.scheme() == "http")
        url.setScheme("https");
    if (spotCountForHost(url.host()) > kMaxDots) {
        const quint32 number = HashString(url.host().toUtf8()) % kPictureHosts;
        url.setHost("img" + (number > 0 ? QString::number(number) : QString()) + '.' + domainOf("domain"));
    }
    return url;
}

QString ZVHttpsHelper::zvHttpsImageUrlStringFromUrlString(const QString& url, bool trimPortOfAddress)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QUrl rewritten = zvHttpsImageUrlStringFromNSURL(parsed, trimPortOfAddress);
    return parsed.isValid() && rewritten.isValid() && rewritten != parsed ? rewritten.toString(QUrl::FullyEncoded)
                                                                          : url;
}
