#include "comm/service/ZVSongDetailInfoRequest.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/request/QueryText.h"
#include "comm/request/RequestIdentity.h"
#include "platform/ServiceSettings.h"

ZVSongDetailInfoRequest::ZVSongDetailInfoRequest(Completion completion, SongsDetailedInfoReq param,
                                                 std::optional<ZVCache> cache)
    : ZVRequest(std::move(completion), std::move(cache), HttpMethodType::Post), param_(std::move(param))
{}

std::optional<QString> ZVSongDetailInfoRequest::buildURL() const
{
    return zv::serviceAddress("pay") + "music.pay";
}

QByteArray ZVSongDetailInfoRequest::buildPostData() const
{
    const RequestIdentity& identity = RequestIdentity::shared();
    return zv::formatQuery("uid=%1&sid=%2&ver=%3&src=%4&op=bought&ptype=song&ids=%5&albumids=&start=0&count=0",
                           identity.userId(), identity.sessionId(), GetAppProdTag(), GetAppInstallSource(), param_.ids)
        .toUtf8();
}
