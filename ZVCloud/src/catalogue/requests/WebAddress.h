#pragma once

#include <QString>

namespace zv {

/// Whether a text from the service is an http or https address. Nothing else may reach the player or a transfer: any
/// other scheme, or a bare path, would let a reply open the listener's own files and devices.
[[nodiscard]] inline bool isWebAddress(QStringView text)
{
    return text.startsWith(u"http://", Qt::CaseInsensitive) || text.startsWith(u"https://", Qt::CaseInsensitive);
}

} // namespace zv
