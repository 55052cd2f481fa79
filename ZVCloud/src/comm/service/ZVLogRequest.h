#pragma once

#include "comm/request/ZVRequest.h"

/// A GET of an address that its maker has already built.
class ZVLogRequest : public ZVRequest {
public:
    ZVLogRequest(Completion completion, QString url, std::optional<ZVCache> cache = std::nullopt)
        : ZVRequest(std::move(completion), std::move(cache)), url_(std::move(url))
    {}

    std::optional<QString> buildURL() const override { return url_; }

private:
    QString url_;
};
