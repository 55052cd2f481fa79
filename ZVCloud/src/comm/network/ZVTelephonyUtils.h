#pragma once

#include <QString>

/// What the service is told about the mobile carrier. A desktop has none and always names the same one.
class ZVTelephonyUtils {
public:
    /// The processor architecture.
    [[nodiscard]] static QString getPhoneType();
    /// "no_net", "wifi" or "3G".
    [[nodiscard]] static QString netState();

    [[nodiscard]] static QString getTelecomProviderType() { return "CMCC"; }
    [[nodiscard]] static bool isTelecomMobile() { return getTelecomProviderType() == "CTCC"; }
    [[nodiscard]] static bool isUnicomMobile() { return getTelecomProviderType() == "CUCC"; }
    [[nodiscard]] static bool isChinaMobile() { return getTelecomProviderType() == "CMCC"; }

    [[nodiscard]] static bool isFlowFreeServiceAvailable();
};
