#pragma once

#include "platform/Shared.h"

#include <QObject>

struct OnCompleteParam;

/// Asks the service at start-up whether the client is under store review, which turns the paid-music rules off.
class ZVUpdateConfigManager : public QObject {
public:
    static ZVUpdateConfigManager& instance() { return zv::shared<ZVUpdateConfigManager>(); }

    void checkUpdateConfig();

    /// Only ever turns the switch on; a failed or unreadable reply changes nothing.
    static void appStoreRequestCallback(const OnCompleteParam& answer);
};
