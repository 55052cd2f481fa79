#include "comm/appinfo/ServerUrls.h"

#include "platform/PropertyList.h"
#include "platform/ServiceSettings.h"

#include <QUrl>

namespace {

constexpr char kCataloguePath[] = "mobi.s?f=zeva&q=";
constexpr char kGamePath[] = "gm.s?";

QVariantMap InitTestSwitches(const QString& path)
{
    if (const auto stored = zv::plist::read(path); stored && stored->typeId() == QMetaType::QVariantMap)
        return stored->toMap();

    const QString testServer = zv::serviceAddress("test");
    const QString testHost = QUrl(testServer).authority();
    const QVariantMap defaults{{"HostTestEnabled", false},  {"HostTestIP", testHost},  {"PicHostTestEnabled", false},
                               {"PicHostTestIP", testHost}, {"WebTestEnabled", false}, {"WebTestUrl", testServer},
                               {"IsProductIPad", true}};
    std::ignore = zv::plist::write(path, defaults);
    return defaults;
}

QString baseOfHost(const QVariant& host, const QString& fallback)
{
    return host.toString().isEmpty() ? fallback : "http://" + host.toString() + '/';
}

} // namespace

ServerUrls ServerUrls::builtIn()
{
    return {.mobiUrl = zv::serviceAddress("catalogue") + kCataloguePath,
            .mobiUrl2 = zv::serviceAddress("library") + kCataloguePath,
            .gameServerUrl = zv::serviceAddress("games") + kGamePath,
            .picServerBase = zv::serviceAddress("pictures")};
}

ServerUrls ServerUrls::load(const QString& switchesPath)
{
    const QVariantMap switches = InitTestSwitches(switchesPath);

    ServerUrls urls = builtIn();
    urls.hostTestEnabled = switches["HostTestEnabled"].toBool();
    urls.picHostTestEnabled = switches["PicHostTestEnabled"].toBool();
    urls.webTestEnabled = switches["WebTestEnabled"].toBool();
    urls.productIPad = switches["IsProductIPad"].toBool();
    if (urls.hostTestEnabled) {
        const QString base = baseOfHost(switches["HostTestIP"], zv::serviceAddress("test"));
        urls.mobiUrl = urls.mobiUrl2 = base + kCataloguePath;
        urls.gameServerUrl = base + kGamePath;
    }
    if (urls.picHostTestEnabled)
        urls.picServerBase = baseOfHost(switches["PicHostTestIP"], {});
    if (urls.webTestEnabled)
        urls.webTestUrl = switches["WebTestUrl"].toString();
    return urls;
}
