#pragma once

#include <QString>

/// The query bases of the catalogue, picture and game servers: the service-address table, unless a developer's
/// switch in "config.plist" points them elsewhere.
struct ServerUrls {
    /// The table's addresses alone.
    [[nodiscard]] static ServerUrls builtIn();
    /// Applies the switches of that file, and writes it with every switch off when it cannot be read.
    [[nodiscard]] static ServerUrls load(const QString& switchesPath);

    QString mobiUrl;
    QString mobiUrl2;
    QString gameServerUrl;
    QString picServerBase;
    QString webTestUrl;
    bool hostTestEnabled = false;
    bool picHostTestEnabled = false;
    bool webTestEnabled = false;
    bool productIPad = false;
};
