/*
 * Looks up tooltip texts in a property list from the resources, read once on first use.
 */
#include "app/foundation/ToolTips.h"

#include "platform/PropertyList.h"

namespace zv {

QString toolTip(const QString& key)
{
    static const QVariantMap texts = plist::read(":/ToolTips.plist").value_or(QVariant()).toMap();
    Q_ASSERT(texts.contains(key));
    return texts.value(key).toString();
}

} // namespace zv
