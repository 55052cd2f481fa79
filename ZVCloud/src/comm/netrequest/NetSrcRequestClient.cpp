#include "comm/netrequest/NetSrcRequestClient.h"

#include "comm/cipher/QueryCipher.h"
#include "comm/json/ZVCJSON.h"
#include "platform/Dispatch.h"

NetSrcRequestClient::NetSrcRequestClient(CompleteBlock completeBlock, QString prioritUrl)
    : ZVRequest({}), prioritUrl_(std::move(prioritUrl))
{
    setCompleteBlock(std::move(completeBlock));
}

void NetSrcRequestClient::sendFailCallBack()
{
    constexpr int kNothingSent = 1;
    deliverLater({.completeParam = {.error = zv::http::Error{kNothingSent, "nothing could be sent", "取消"}},
                  .err = CallbackParaWithData::kNotSent});
}

void NetSrcRequestClient::complete(OnCompleteParam result)
{
    // Deciphering and reading a long reply would hold up the transfers, or the window.
    zv::runInBackground([self = std::static_pointer_cast<NetSrcRequestClient>(shared_from_this()), result]() mutable {
        if (!self->replyKey_.isEmpty())
            result.data = DesDecryptFromBase64(self->replyKey_, result.data).value_or(QByteArray());
        CallbackParaWithData outcome{.completeParam = std::move(result)};
        if (self->readsJson_ && !outcome.completeParam.error)
            outcome.json = std::make_shared<const QJsonValue>(objectFromDataByZVCJSON(outcome.completeParam.data));
        self->deliverLater(std::move(outcome));
    });
}

void NetSrcRequestClient::deliverLater(CallbackParaWithData outcome)
{
    outcome.requestClient = std::static_pointer_cast<NetSrcRequestClient>(shared_from_this());
    zv::postToMain([outcome = std::move(outcome)] {
        if (const auto deliver = std::exchange(outcome.requestClient->deliver_, nullptr))
            deliver(outcome);
    });
}
