#include "app/kit/overlays/WebPage.h"

#include "app/kit/overlays/ZVHudAlert.h"

#include <QDesktopServices>
#include <QUrl>

bool zv::openWebPage(const QString& address, QWidget* view)
{
    if (QDesktopServices::openUrl(QUrl(address)))
        return true;
    if (view)
        ZVHudAlert::alertWithWindow(view, ZVHudAlert::Type::Error, kNoBrowserMessage);
    else
        ZVHudAlert::alertWithMessage(kNoBrowserMessage, ZVHudAlert::Type::Error);
    return false;
}
