/*
 * Keeps the raw bytes of a JSON reply in a property list together with the time they were written,
 * and asks the service again only once that copy has aged out. The age check and content() both
 * read the file afresh through stored(), so the in-flight flag is the only state that changes in
 * memory.
 */
#include "business/CachedConfiguration.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/request/ReplyLimits.h"
#include "comm/service/BusinessRequestPublicParam.h"
#include "platform/Clock.h"
#include "platform/PropertyList.h"
#include "platform/ServiceSettings.h"
#include "platform/http/Fetch.h"

#include <QJsonDocument>

namespace {

constexpr qint64 kValidSeconds = 7200;

} // namespace

CachedConfiguration::CachedConfiguration(const QString& name, QString operation)
    : path_(CAppInfo::GetInstance().folders().documentDir + '/' + name + ".plist"), operation_(std::move(operation))
{}

QJsonObject CachedConfiguration::content() const
{
    return QJsonDocument::fromJson(stored().value("reply").toByteArray()).object();
}

void CachedConfiguration::fetchUnlessValid()
{
    // With no file the time reads as 0, so the age is the whole epoch time and a fetch follows. A
    // stored time that lies in the future gives a negative age and also counts as expired.
    const qint64 age = zv::Clock::secondsSinceEpoch() - stored().value("time").toLongLong();
    // The exchange is reached only for an expired copy; were it tested first, a valid copy would
    // leave the flag set and block later fetches.
    if ((age >= 0 && age <= kValidSeconds) || std::exchange(isFetching_, true))
        return;

    const auto keep = [this](const zv::http::Reply& reply) {
        // Cleared before the reply is judged, so that a failed request, which leaves the old time
        // in the file, can be tried again at the next call.
        isFetching_ = false;
        if (reply.ok() && QJsonDocument::fromJson(reply.body).isObject())
            std::ignore =
                zv::plist::write(path_, QVariantMap{{"time", zv::Clock::secondsSinceEpoch()}, {"reply", reply.body}});
    };
    const QString address = zv::serviceAddress("mobile") + "MobileAdServer/" + operation_;
    zv::http::fetch({.url = BusinessRequestPublicParam::bulidURLStingWithBaseString(address),
                     .largestBody = zv::limits::kConfiguration},
                    {this, keep});
}

QVariantMap CachedConfiguration::stored() const
{
    return zv::plist::read(path_).value_or(QVariant()).toMap();
}
