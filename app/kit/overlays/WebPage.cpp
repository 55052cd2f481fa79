/*
 * Hands the address to the desktop and falls back on an error message if that fails.
 */
#include "app/kit/overlays/WebPage.h"

#include "app/kit/overlays/ZVHudAlert.h"

#include <QDesktopServices>
#include <QUrl>

bool zv::openWebPage(const QString& address, QWidget* view)
{
    if (QDesktopServices::openUrl(QUrl(address)))
        return true;
    ZVHudAlert::alertOver(view, ZVHudAlert::Type::Error, kNoBrowserMessage);
    return false;
}
