#include "app/kit/overlays/NetworkNotice.h"

#include "app/kit/overlays/ZVHudAlert.h"
#include "comm/appinfo/CAppInfo.h"

bool zv::requireNetwork(QWidget* view)
{
    if (CAppInfo::IsNetworkReachable())
        return true;
    if (view)
        ZVHudAlert::alertWithWindow(view, ZVHudAlert::Type::Error, kNoNetworkMessage);
    else
        ZVHudAlert::alertWithMessage(kNoNetworkMessage, ZVHudAlert::Type::Error);
    return false;
}
