#pragma once

// The free-data proxies of mobile carriers. Their settings are supplied at run time, before requests start; none is
// built in.

#include "platform/http/Message.h"

/// Where a carrier's proxies are.
struct CarrierAgents {
    bool enabled = false;
    int agentPort_http = 0;
    int agentPort_https = 0;
    QString agentAddress_http;
    QString agentHost_http;
    QString agentAddress_https;
    QString agentHost_https;

    [[nodiscard]] bool isComplete() const;
    /// "host:port" of the proxy for one scheme.
    [[nodiscard]] QString proxy(bool https) const;
};

struct UnicomServiceAgentManager : CarrierAgents {
    static UnicomServiceAgentManager& instance();
    /// Switched on, completely filled in, and this is the listener's carrier.
    [[nodiscard]] bool srvValid() const;

    QString spKey;
    QString spPassword;
};

struct ZVTelecomFlowServiceAgentManager : CarrierAgents {
    static ZVTelecomFlowServiceAgentManager& instance();
    [[nodiscard]] bool srvValid() const;

    QString phoneNumber;
    QString spId;
    QString spKey;
};

enum class Carrier { None = 0, Telecom = 1, Unicom = 2 };

/// On mobile data, routes the request through the carrier's proxy if there is a valid one, and says whose it is.
Carrier ApplyCarrierProxy(zv::http::Request& request);

/// The signed fields by which the telecom proxy knows this application and its subscriber.
[[nodiscard]] zv::http::Headers BuildTelecomProxyHeaders(const QString& address, bool https);
