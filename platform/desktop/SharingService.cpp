/*
 * Opens the share page with the text as a percent-encoded query value, then copies the picture.
 */
#include "platform/desktop/SharingService.h"

#include "platform/ServiceSettings.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace zv {

bool SharingService::post(const ShareItems& items) const
{
    // When this fails, the clipboard keeps what it had.
    if (!QDesktopServices::openUrl(serviceAddress(addressRole) + "?text=" + QUrl::toPercentEncoding(items.text)))
        return false;
    QGuiApplication::clipboard()->setImage(items.picture);
    return true;
}

} // namespace zv
