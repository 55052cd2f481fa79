#pragma once

#include "comm/netrequest/Replies.h"
#include "comm/request/ZVRequest.h"

/// A request that ZVNetRequestHelper dresses, sends and may cancel. It has a ready address or a subclass that builds
/// one, and is started once, on the main thread.
class NetSrcRequestClient : public ZVRequest {
public:
    using CompleteBlock = zv::Callback<CallbackParaWithData>;

    explicit NetSrcRequestClient(CompleteBlock completeBlock = {}, QString prioritUrl = {});

    /// Sets what hears the outcome, and the form in which it does.
    template <class Reply>
    void setCompleteBlock(zv::Callback<Reply> block)
    {
        readsJson_ = !std::is_same_v<Reply, CallbackParaWithData> && !std::is_same_v<Reply, XmlReply>;
        deliver_ = [block = std::move(block)](const CallbackParaWithData& outcome) {
            block.callNow(Reply::from(outcome));
        };
    }
    void setCompleteBlock(CompleteBlock block) { setCompleteBlock<CallbackParaWithData>(std::move(block)); }

    /// An address that takes the place of buildURL()'s.
    void setPrioritUrl(const QString& url) { prioritUrl_ = url; }

private:
    friend class ZVNetRequestHelper;
    friend class ZVNetRequestBase;

    void sendFailCallBack();
    void complete(OnCompleteParam result) override;
    void deliverLater(CallbackParaWithData outcome);
    qint64 largestReply() const override { return largestReply_; }

    /// Run and cleared on the main thread, so that a cancel there is final.
    std::function<void(const CallbackParaWithData&)> deliver_;
    QString prioritUrl_;
    /// Empty unless the reply comes enciphered.
    QByteArray replyKey_;
    qint64 largestReply_ = zv::http::kLargestBodyByDefault;
    /// Set before the start: the reply is then read as JSON off the main thread.
    bool readsJson_ = false;
};
