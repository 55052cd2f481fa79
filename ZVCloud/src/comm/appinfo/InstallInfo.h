#pragma once

#include <QString>

/// What the shipped property lists "Install" and "TargetConfig" say about this build.
struct InstallInfo {
    [[nodiscard]] static InstallInfo load();

    QString product;
    QString platform;
    QString versionString;
    quint32 version = 0;
    QString prodTag; ///< product, platform and version text, joined by underscores
    QString appleId;
};
