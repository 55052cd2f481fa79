#pragma once

#include "comm/netrequest/NetSrcRequestClient.h"
#include "comm/netrequest/ZVNetRequestControlParas.h"

/// Dresses an address as a control record says, sends it and deciphers the reply. Start and cancel on the main
/// thread; every completion runs there, later and exactly once unless cancelled.
class ZVNetRequestHelper {
public:
    using Client = std::shared_ptr<NetSrcRequestClient>;

    static ZVNetRequestHelper& shareRequestHelper();

    /// Appends the time, the computer's model and id, and the install source.
    static QString appendCommonParasToUrl(const QString& url);
    /// Appends the karaoke service's signature of the query, after the common parameters when asked.
    static QString Lirvo_appendCommonParas(bool appendCommonParas, const QString& url);

    void startRequest(const Client& client, const ZVNetRequestControlParas& ctrlPara = {}) const;

    /// These answer the new client, which the caller needs only to cancel.
    Client startRequestWithUrl(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                               zv::Callback<CallbackParaWithData> onRequestComplete) const;
    Client startRequestWithUrlJsonDictionary(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                             zv::Callback<JsonDictionaryReply> onRequestComplete) const;
    Client startRequestWithUrlJsonArray(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                        zv::Callback<JsonArrayReply> onRequestComplete) const;
    Client startRequestWithUrlXML(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                  zv::Callback<XmlReply> onRequestComplete) const;

    /// The transfer runs on, but nothing is delivered. The client may be null.
    static void cancelRequest(const Client& client);
    /// Stops the transfer as well, unless another request shares it.
    static void cancelRealRequest(const Client& client);

private:
    template <class Reply>
    Client startParsed(const QString& url, const ZVNetRequestControlParas& ctrlPara, zv::Callback<Reply> done) const;
};
