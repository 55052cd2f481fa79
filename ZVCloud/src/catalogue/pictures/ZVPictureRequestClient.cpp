#include "catalogue/pictures/ZVPictureRequestClient.h"

#include "catalogue/pictures/PictureQuery.h"
#include "catalogue/requests/WebAddress.h"
#include "catalogue/song/MediaItemInfo.h"
#include "comm/network/ZVHttpsHelper.h"
#include "comm/request/QueryText.h"
#include "platform/Files.h"

ZVPictureRequestClient::ZVPictureRequestClient(Completion completion, LrcOrPicLoadReq param)
    : ZVRequest(std::move(completion), ZVCache::createPicCache()), param_(std::move(param))
{}

std::optional<QString> ZVPictureRequestClient::buildURL() const
{
    const auto type = static_cast<MediaType>(param_.mediaType);
    const bool knownToService = type == MediaType::Online || type == MediaType::Downloaded;
    const auto text = [](const QString& plain) { return zv::Escaped{zv::pictureQueryText(plain)}; };
    return zv::pictureServiceAddress() +
           zv::formatQuery("&type=rid_pic&pictype=url&content=list&size=300&rid=%1&songname=%2&artist=%3&album=%4",
                           knownToService ? static_cast<quint64>(param_.persistentId) : 0, text(param_.title),
                           text(param_.artist), text(param_.album));
}

void ZVPictureRequestClient::complete(OnCompleteParam result)
{
    if (result.error || result.data.isEmpty())
        ZVRequest::complete(std::move(result));
    else if (stage_ == Stage::Address)
        onPicCallBack(QString::fromUtf8(result.data).trimmed());
    else
        ZVRequest::complete(save(result.data));
}

void ZVPictureRequestClient::onPicCallBack(const QString& address)
{
    if (!zv::isWebAddress(address))
        return ZVRequest::complete({.error = zv::http::Error{zv::http::kUnsupportedUrl, "Not a picture's address"}});
    stage_ = Stage::Picture;
    startTransfer(ZVHttpsHelper::zvHttpsImageUrlStringFromUrlString(address, false));
}

OnCompleteParam ZVPictureRequestClient::save(const QByteArray& picture) const
{
    if (!zv::writeFileAtomically(param_.path, picture))
        return {.error = zv::http::Error{zv::http::kCannotWriteFile, "The picture cannot be saved"}};
    return {.data = param_.path.toUtf8()};
}
