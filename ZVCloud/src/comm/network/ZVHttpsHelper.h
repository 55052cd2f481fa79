#pragma once

#include <QUrl>

/// Keeps the addresses that the service names on the scheme by which the listener reaches the service. Its two
/// domains are the hosts of the roles "domain" and "domain2"; an address within one follows that role's scheme.
/// Only the scheme, host and port of an address change: the rest of its text stays as it came.
class ZVHttpsHelper {
public:
    enum class DomainType { Foreign = 0, Main = 1, Second = 2 };

    [[nodiscard]] static qsizetype spotCountForHost(const QString& host) { return host.count('.'); }
    [[nodiscard]] static DomainType getDomainTypeForUrl(const QUrl& url);
    /// True when the addresses of the domain go over HTTPS, which is when its role does.
    [[nodiscard]] static bool zvEnableHttpsMode(DomainType type);

    /// Any address of the service, a song's among them, on the scheme of its domain's role. An address whose scheme
    /// changes takes the role's port too, since the port that it named serves the other scheme.
    [[nodiscard]] static QString zvUrlStringFollowingServiceScheme(const QString& url);

    /// The same for a picture. Over HTTPS, a host more than one level below its domain has no certificate, so it
    /// gives way to one of ten picture hosts. A foreign address only loses its port, when that is asked for.
    [[nodiscard]] static QUrl zvHttpsImageUrlStringFromNSURL(const QUrl& url, bool trimPortOfAddress);
    /// The same; a text that is no address comes back as it is.
    [[nodiscard]] static QString zvHttpsImageUrlStringFromUrlString(const QString& url, bool trimPortOfAddress);
};
