#include "comm/netrequest/ZVNetRequestListHelper.h"

ZVNetRequestListHelper::~ZVNetRequestListHelper()
{
    cancelWhere([](const Entry&) { return true; });
}

void ZVNetRequestListHelper::addRequest(const Client& client, const void* anyId)
{
    addRequest(client, false, {}, anyId);
}

void ZVNetRequestListHelper::addRequest(const Client& client, bool usePost, const QByteArray& postBuf,
                                        const void* anyId)
{
    std::erase_if(entries_, [](const Entry& entry) { return entry.client.expired(); });
    entries_.push_back({client, anyId});
    ZVNetRequestHelper::shareRequestHelper().startRequest(
        client, {.method = usePost ? HttpMethodType::Post : HttpMethodType::Get, .body = postBuf});
}

void ZVNetRequestListHelper::removeRequest(const Client& client)
{
    cancelWhere([&](const Entry& entry) { return entry.client.lock() == client; });
}

void ZVNetRequestListHelper::removeRequestWithanyId(const void* anyId)
{
    cancelWhere([anyId](const Entry& entry) { return entry.anyId == anyId; });
}

void ZVNetRequestListHelper::cancelWhere(const std::function<bool(const Entry&)>& matches)
{
    for (const Entry& entry : entries_) {
        if (matches(entry))
            ZVNetRequestHelper::cancelRequest(entry.client.lock());
    }
    std::erase_if(entries_, matches);
}
