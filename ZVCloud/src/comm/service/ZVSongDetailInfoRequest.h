#pragma once

#include "comm/request/ReplyLimits.h"
#include "comm/request/RequestRecords.h"
#include "comm/request/ZVRequest.h"

/// Asks the paid-music service about several songs, as the signed-in user.
class ZVSongDetailInfoRequest : public ZVRequest {
public:
    ZVSongDetailInfoRequest(Completion completion, SongsDetailedInfoReq param,
                            std::optional<ZVCache> cache = std::nullopt);

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kAccountReply; }
    QByteArray buildPostData() const override;

private:
    SongsDetailedInfoReq param_;
};
