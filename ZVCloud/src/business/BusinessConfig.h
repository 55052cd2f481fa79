#pragma once

// What the business service configures. The client keeps it current, and shows no adverts or pop-ups from it.

#include "business/CachedConfiguration.h"
#include "platform/Shared.h"

class BusinessConfig : public CachedConfiguration {
public:
    static BusinessConfig& getInstance() { return zv::shared<BusinessConfig>(); }
    BusinessConfig() : CachedConfiguration("BusinessConfig", "getMotor.do") {}

    void getBusinessConfig() { fetchUnlessValid(); }
};

class BusinessPopupViewConfig : public CachedConfiguration {
public:
    static BusinessPopupViewConfig& instance() { return zv::shared<BusinessPopupViewConfig>(); }
    BusinessPopupViewConfig() : CachedConfiguration("BusinessPopupViewConfig", "getGxhPopup.do") {}

    void getBusinessPopupViewConfig() { fetchUnlessValid(); }
};

/// The banner of the downloads.
class BusinessRequestManager : public CachedConfiguration {
public:
    static BusinessRequestManager& shareManager() { return zv::shared<BusinessRequestManager>(); }
    BusinessRequestManager() : CachedConfiguration("BusinessBanner", "getIosAdInfo.do") {}

    void updateCacheInfo() { fetchUnlessValid(); }
};
