#pragma once

#include "comm/cache/ZVUrlCacheRule.h"
#include "comm/netrequest/ZVNetRequestHelper.h"

#include <QJsonDocument>

/// Runs one request at a time: a new start, like the object's end, cancels the delivery of the one before. With a
/// cache rule it stores good replies, and answers from them first (if the rule says so) or when offline.
/// Main thread only; blocks always run later, cached answers included.
class ZVNetRequestBase {
public:
    struct CachedJson {
        QByteArray data;
        /// Null when the data does not parse.
        QJsonDocument json;
    };

    ZVNetRequestBase() = default;
    virtual ~ZVNetRequestBase();
    Q_DISABLE_COPY_MOVE(ZVNetRequestBase)

    void setUrlCacheRule(std::optional<ZVUrlCacheRule> rule) { urlCacheRule_ = std::move(rule); }

    void startRequestSpecialUrl(const QString& url, const ZVNetRequestControlParas& ctrlPara = {},
                                zv::Callback<CallbackParaWithData> block = {});
    void startRequestSpecialUrlJsonDictionary(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                              zv::Callback<JsonDictionaryReply> block);
    void startRequestSpecialUrlJsonArray(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                         zv::Callback<JsonArrayReply> block);
    void startRequestSpecialUrlXml(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                   zv::Callback<XmlReply> block);

    /// The cached reply of the last address asked for.
    [[nodiscard]] std::optional<CachedJson> loadCacheWithOutJsonObject() const;

    void cancelRequest();
    /// Stops the transfer as well.
    void cancelRealRequest();

private:
    template <class Reply>
    void start(const QString& url, const ZVNetRequestControlParas& ctrlPara, zv::Callback<Reply> block);
    template <class Reply>
    void answerWithoutSending(Reply reply, zv::Callback<Reply> block);
    template <class Kind>
    void startJson(const QString& url, const ZVNetRequestControlParas& ctrlPara, zv::Callback<JsonReply<Kind>> block);

    std::optional<ZVUrlCacheRule> urlCacheRule_;
    ZVNetRequestHelper::Client requestClient_;
};
