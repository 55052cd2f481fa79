#pragma once

#include "comm/request/ReplyLimits.h"
#include "comm/request/RequestRecords.h"
#include "comm/request/ZVRequest.h"

/// Anchor-radio categories or stations, chosen by the record's "format". The result carries the record's id.
class ZVAnchorRadioRequest : public ZVRequest {
public:
    ZVAnchorRadioRequest(Completion completion, AnchorRadioReq param, std::optional<ZVCache> cache = std::nullopt);

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kCataloguePage; }

private:
    void complete(OnCompleteParam result) override;

    AnchorRadioReq param_;
};
