#include "comm/request/RequestIdentity.h"

#include "platform/Shared.h"

RequestIdentity& RequestIdentity::shared()
{
    return zv::shared<RequestIdentity>();
}

void RequestIdentity::setSource(Field field, std::function<QString()> source)
{
    const std::scoped_lock lock(mutex_);
    sources_[field] = std::move(source);
}

QString RequestIdentity::value(Field field) const
{
    // A source takes locks of its own, so it runs outside ours.
    std::function<QString()> source;
    if (const std::scoped_lock lock(mutex_); sources_.contains(field))
        source = sources_.at(field);
    const QString text = source ? source() : QString();
    return text.isEmpty() ? "0" : text;
}
