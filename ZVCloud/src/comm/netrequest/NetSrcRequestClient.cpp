#include "comm/netrequest/NetSrcRequestClient.h"

#include "comm/cipher/QueryCipher.h"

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
    if (!replyKey_.isEmpty())
        result.data = DesDecryptFromBase64(replyKey_, result.data).value_or(QByteArray());
    deliverLater({.completeParam = std::move(result)});
}

void NetSrcRequestClient::deliverLater(CallbackParaWithData outcome)
{
    outcome.requestClient = std::static_pointer_cast<NetSrcRequestClient>(shared_from_this());
    zv::postToMain([outcome = std::move(outcome)] {
        if (const auto deliver = std::exchange(outcome.requestClient->deliver_, nullptr))
            deliver(outcome);
    });
}
