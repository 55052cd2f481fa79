#pragma once

#include "comm/netrequest/ZVNetRequestHelper.h"

#include <vector>

/// The requests of one owner, cancelled together when it ends. Main thread only.
class ZVNetRequestListHelper {
public:
    using Client = ZVNetRequestHelper::Client;

    ZVNetRequestListHelper() = default;
    ~ZVNetRequestListHelper();
    Q_DISABLE_COPY_MOVE(ZVNetRequestListHelper)

    /// Starts the client and files it under `anyId`, a key that is only ever compared.
    void addRequest(const Client& client, const void* anyId = nullptr);
    void addRequest(const Client& client, bool usePost, const QByteArray& postBuf, const void* anyId = nullptr);

    /// These cancel the delivery of what they remove.
    void removeRequest(const Client& client);
    void removeRequestWithanyId(const void* anyId);

private:
    struct Entry {
        /// Weak, so that a client that has been answered needs no removing.
        std::weak_ptr<NetSrcRequestClient> client;
        const void* anyId;
    };

    void cancelWhere(const std::function<bool(const Entry&)>& matches);

    std::vector<Entry> entries_;
};
