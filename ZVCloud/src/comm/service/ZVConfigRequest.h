#pragma once

#include "comm/request/ReplyLimits.h"
#include "comm/request/ZVRequest.h"

/// The start-up configuration. The reply is Base64 of GB18030 text.
class ZVConfigRequest : public ZVRequest {
public:
    using ZVRequest::ZVRequest;

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kConfiguration; }
};
