#pragma once

#include <QUrl>

/// Moves the service's picture addresses to HTTPS. Its two domains are the hosts of the roles "domain" and "domain2".
class ZVHttpsHelper {
public:
    enum class DomainType { Foreign = 0, Main = 1, Second = 2 };

    [[nodiscard]] static qsizetype spotCountForHost(const QString& host) { return host.count('.'); }
    [[nodiscard]] static DomainType getDomainTypeForUrl(const QUrl& url);
    [[nodiscard]] static constexpr bool zvEnableHttpsMode() { return true; }

    /// A host more than one level below its domain has no certificate, so it gives way to one of ten picture hosts.
    /// A foreign address only loses its port, when that is asked for.
    [[nodiscard]] static QUrl zvHttpsImageUrlStringFromNSURL(QUrl url, bool trimPortOfAddress);
    /// The same; a text that is no address comes back as it is.
    [[nodiscard]] static QString zvHttpsImageUrlStringFromUrlString(const QString& url, bool trimPortOfAddress);
};
