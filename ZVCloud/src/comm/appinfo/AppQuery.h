#pragma once

// What request builders need of CAppInfo, for any thread. Before that object exists the identifiers and queries are
// empty and the two bases are the catalogue server's own.

#include <QString>

/// The catalogue and music-library bases; both end with "mobi.s?f=zeva&q=".
[[nodiscard]] QString GetAppMobiUrl();
[[nodiscard]] QString GetAppMobiUrl2();
[[nodiscard]] QString GetAppStoreUrl();

[[nodiscard]] QString GetAppNetworkType();
[[nodiscard]] QString GetAppDeviceModel();
[[nodiscard]] QString GetAppSerialNumber();
[[nodiscard]] QString GetAppPlatformUuid();
/// Ready for a query.
[[nodiscard]] QString GetAppMacAddress();
/// Always empty: a desktop has no advertising identifier.
[[nodiscard]] QString GetAppIdfa();
/// Sent as "openudid".
[[nodiscard]] QString GetAppSharedDeviceId();
[[nodiscard]] QString GetAppUserUuid();
[[nodiscard]] QString GetAppOsVersion();
[[nodiscard]] QString GetAppProdTag();
[[nodiscard]] QString GetAppInstallSource();

/// "user=&devm=&openudid=&uuid=&prod=&corp=&source=&vipver=", filled in.
[[nodiscard]] QString BuildAppDeviceQuery();
/// "user=&idfa=&openudid=&uuid=&prod=&corp=&source=&uid=&vipver=", filled in.
[[nodiscard]] QString BuildAppUserQuery(const QString& userId);
