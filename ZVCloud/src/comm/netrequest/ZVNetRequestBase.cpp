#include "comm/netrequest/ZVNetRequestBase.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/cache/ZVUrlCacheMgr.h"

namespace {

/// What the cache holds, provided that it is a usable reply of this form.
template <class Reply>
std::optional<Reply> readCache(const ZVUrlCacheRule& rule)
{
    const auto data = ZVUrlCacheMgr::shareIns().readCacheUseRule(rule);
    if (!data)
        return std::nullopt;
    Reply reply = Reply::from({.completeParam = {.data = *data}});
    return reply.isUsable() ? std::optional(std::move(reply)) : std::nullopt;
}

template <class Reply>
Reply markedAsCached(Reply reply)
{
    if constexpr (std::is_same_v<Reply, CallbackParaWithData>)
        reply.err = CallbackParaWithData::kNotSent;
    else
        reply.code = kAnsweredFromCache;
    return reply;
}

/// Stores a usable reply; one that is not gives way to the stored one while the network is down.
template <class Reply>
Reply throughCache(const ZVUrlCacheRule& rule, const CallbackParaWithData& outcome)
{
    Reply reply = Reply::from(outcome);
    if (reply.isUsable())
        ZVUrlCacheMgr::shareIns().writeCacheUseRule(rule, outcome.completeParam.data);
    else if (!CAppInfo::IsNetworkReachable())
        return readCache<Reply>(rule).value_or(reply);
    return reply;
}

} // namespace

ZVNetRequestBase::~ZVNetRequestBase()
{
    cancelRequest();
}

template <class Reply>
void ZVNetRequestBase::start(const QString& url, const ZVNetRequestControlParas& ctrlPara, zv::Callback<Reply> block)
{
    if (urlCacheRule_) {
        urlCacheRule_->urlstr = url;
        if (auto cached = urlCacheRule_->firstTryLoadCache ? readCache<Reply>(*urlCacheRule_) : std::nullopt)
            return answerWithoutSending(markedAsCached(std::move(*cached)), std::move(block));
    }

    cancelRequest();
    requestClient_ = std::make_shared<NetSrcRequestClient>();
    requestClient_->setPrioritUrl(url);
    requestClient_->readsJson_ = !std::is_same_v<Reply, CallbackParaWithData> && !std::is_same_v<Reply, XmlReply>;
    requestClient_->deliver_ = [rule = urlCacheRule_, block = std::move(block)](const CallbackParaWithData& outcome) {
        block.callNow(rule ? throughCache<Reply>(*rule, outcome) : Reply::from(outcome));
    };
    ZVNetRequestHelper::shareRequestHelper().startRequest(requestClient_, ctrlPara);
}

/// Goes through a client all the same, so that the answer can be cancelled like any other.
template <class Reply>
void ZVNetRequestBase::answerWithoutSending(Reply reply, zv::Callback<Reply> block)
{
    cancelRequest();
    requestClient_ = std::make_shared<NetSrcRequestClient>();
    requestClient_->deliver_ = [reply = std::move(reply), block = std::move(block)](const auto&) {
        block.callNow(reply);
    };
    requestClient_->deliverLater({});
}

template <class Kind>
void ZVNetRequestBase::startJson(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                 zv::Callback<JsonReply<Kind>> block)
{
    if (urlCacheRule_ && CAppInfo::GetInstance().IsMobileNetBlocked()) {
        const JsonReply<Kind> refusal{.code = CallbackParaWithData::kNotSent,
                                      .info = {{"Err_Desc", "OnlyWifiConnectLimit"}}};
        return answerWithoutSending(refusal, std::move(block));
    }
    start(url, ctrlPara, std::move(block));
}

void ZVNetRequestBase::startRequestSpecialUrl(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                              zv::Callback<CallbackParaWithData> block)
{
    start(url, ctrlPara, std::move(block));
}

void ZVNetRequestBase::startRequestSpecialUrlJsonDictionary(const QString& url,
                                                            const ZVNetRequestControlParas& ctrlPara,
                                                            zv::Callback<JsonDictionaryReply> block)
{
    startJson(url, ctrlPara, std::move(block));
}

void ZVNetRequestBase::startRequestSpecialUrlJsonArray(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                                       zv::Callback<JsonArrayReply> block)
{
    startJson(url, ctrlPara, std::move(block));
}

void ZVNetRequestBase::startRequestSpecialUrlXml(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                                 zv::Callback<XmlReply> block)
{
    start(url, ctrlPara, std::move(block));
}

std::optional<ZVNetRequestBase::CachedJson> ZVNetRequestBase::loadCacheWithOutJsonObject() const
{
    const auto data = urlCacheRule_ ? ZVUrlCacheMgr::shareIns().readCacheUseRule(*urlCacheRule_) : std::nullopt;
    if (!data)
        return std::nullopt;
    return CachedJson{*data, QJsonDocument::fromJson(*data)};
}

void ZVNetRequestBase::cancelRequest()
{
    ZVNetRequestHelper::cancelRequest(std::exchange(requestClient_, nullptr));
}

void ZVNetRequestBase::cancelRealRequest()
{
    ZVNetRequestHelper::cancelRealRequest(std::exchange(requestClient_, nullptr));
}
