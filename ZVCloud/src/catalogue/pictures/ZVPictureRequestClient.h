#pragma once

#include "comm/request/ReplyLimits.h"
#include "comm/request/RequestRecords.h"
#include "comm/request/ZVRequest.h"

/// Fetches a song's picture into the record's path in two stages: its address, then its bytes. The result's data is the
/// path of the written file; it is empty when the service has no picture.
class ZVPictureRequestClient : public ZVRequest {
public:
    ZVPictureRequestClient(Completion completion, LrcOrPicLoadReq param);

    /// The address of the first stage.
    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override
    {
        return stage_ == Stage::Address ? zv::limits::kSongDetails : zv::limits::kPicture;
    }

private:
    enum class Stage { Address, Picture };

    void complete(OnCompleteParam result) override;
    void onPicCallBack(const QString& address);
    OnCompleteParam save(const QByteArray& picture) const;

    LrcOrPicLoadReq param_;
    Stage stage_ = Stage::Address;
};
