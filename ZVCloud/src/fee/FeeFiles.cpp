#include "fee/FeeFiles.h"

#include "comm/appinfo/CAppInfo.h"
#include "platform/PropertyList.h"

namespace zv::pay {
namespace {

QString pathOf(const QString& subject, qint64 userId)
{
    return QString("%1/MusicFee/%2-%3.plist")
        .arg(CAppInfo::GetInstance().folders().documentDir, subject, QString::number(userId));
}

} // namespace

QVariant recall(const QString& subject, qint64 userId)
{
    return plist::read(pathOf(subject, userId)).value_or(QVariant());
}

void remember(const QString& subject, qint64 userId, const QVariant& content)
{
    // A failure is logged, and only means that the next start has to ask first.
    std::ignore = plist::write(pathOf(subject, userId), content);
}

} // namespace zv::pay
