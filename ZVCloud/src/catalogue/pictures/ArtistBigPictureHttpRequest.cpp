#include "catalogue/pictures/ArtistBigPictureHttpRequest.h"

#include "catalogue/pictures/PictureQuery.h"
#include "comm/network/ZVHttpsHelper.h"
#include "comm/request/ReplyLimits.h"
#include "comm/service/ZVLogRequest.h"

namespace {

/// All that is needed here is a GET of a ready address.
using NetSourceRequestClient = ZVLogRequest;

/// A picture's bytes, which may be as long as those of any picture.
class PictureRequestClient : public ZVLogRequest {
public:
    using ZVLogRequest::ZVLogRequest;

    qint64 largestReply() const override { return zv::limits::kPicture; }
};

} // namespace

void ArtistBigPictureHttpRequest::startInfoRequest(const ArtistBigPictureDownloadTask& task, Completion completion)
{
    QString url = zv::pictureServiceAddress() +
                  "&type=big_pic&pictype=url&content=list&name=" + zv::pictureQueryText(task.artist) +
                  "&width=1024&height=768";
    if (task.isRidPrefered)
        url += "&rid=" + QString::number(static_cast<quint64>(task.mediaItem->persistentId));
    std::make_shared<NetSourceRequestClient>(std::move(completion), url)->sendRequest();
}

void ArtistBigPictureHttpRequest::startPictureRequest(const QString& url, Completion completion)
{
    const QString address = ZVHttpsHelper::zvHttpsImageUrlStringFromUrlString(url, false);
    std::make_shared<PictureRequestClient>(std::move(completion), address)->sendRequest();
}
