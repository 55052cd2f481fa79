#pragma once

#include "comm/request/ReplyLimits.h"
#include "comm/request/RequestRecords.h"
#include "comm/request/ZVRequest.h"

/// A page of the catalogue. The result carries the page's id, after a failure too.
class ZVMusicLibraryRequest : public ZVRequest {
public:
    ZVMusicLibraryRequest(Completion completion, MusicLibReqPara param, std::optional<ZVCache> cache = std::nullopt);

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kCataloguePage; }

private:
    void complete(OnCompleteParam result) override;

    MusicLibReqPara param_;
};
