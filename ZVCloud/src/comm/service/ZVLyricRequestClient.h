#pragma once

#include "comm/request/ReplyLimits.h"
#include "comm/request/RequestRecords.h"
#include "comm/request/ZVRequest.h"

/// Fetches a lyric into the record's path, whose extension becomes "lrc" when the lyric is line-timed. The result's
/// data is the path of the written file; it is empty when the service has no lyric.
class ZVLyricRequestClient : public ZVRequest {
public:
    ZVLyricRequestClient(Completion completion, LrcOrPicLoadReq param);

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kLyric; }

private:
    void complete(OnCompleteParam result) override;

    LrcOrPicLoadReq param_;
};
