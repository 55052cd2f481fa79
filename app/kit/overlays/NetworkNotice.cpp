/*
 * Lets an online action go ahead when the network is reachable, and otherwise raises an error
 * alert.
 */
#include "app/kit/overlays/NetworkNotice.h"

#include "app/kit/overlays/ZVHudAlert.h"
#include "comm/appinfo/CAppInfo.h"

bool zv::requireNetwork(QWidget* view)
{
    if (CAppInfo::IsNetworkReachable())
        return true;
    ZVHudAlert::alertOver(view, ZVHudAlert::Type::Error, kNoNetworkMessage);
    return false;
}
