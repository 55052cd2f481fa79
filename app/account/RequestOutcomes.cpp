#include "app/account/RequestOutcomes.h"

#include "comm/json/DictReader.h"
#include "platform/Notifications.h"
#include "user/AccountProtocol.h"

bool RequestOutcomes::accept(const LoginReply& reply) const
{
    const DictValue status(reply.object ? reply.object->value("status") : QJsonValue());
    if (!reply.object || (!status.IsNumber() && oddStatus == OddStatus::Unreadable)) {
        const Failure& failure = reply.arrived ? unreadable : noAnswer;
        announceFailure(failure.message, failure.code);
        return false;
    }
    if (status.IntValue() == zv::account::kStatusDone && (status.IsNumber() || oddStatus == OddStatus::ReadAsText))
        return true;
    announceFailure(reply.object->value("msg").toString(), QString::number(status.IntValue()));
    return false;
}

void RequestOutcomes::announceFailure(const QString& message, const QString& code) const
{
    const QVariantMap reason{{ZVErrorMessageKey, message}, {ZVErrorCodeKey, code}};
    zv::notifications::post(failed, {}, message.isEmpty() ? QVariantMap() : reason);
}
