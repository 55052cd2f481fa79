#pragma once

#include "comm/request/OnCompleteParam.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

class NetSrcRequestClient;

namespace pugi {
class xml_document;
}

// Every form of reply is made `from` the plain outcome, and `isUsable` when it is worth caching.

/// The outcome of a request sent through ZVNetRequestHelper.
struct CallbackParaWithData {
    static constexpr int kNotSent = -1;

    OnCompleteParam completeParam = {};
    /// 0 when a transfer ran, even a failed one; kNotSent when nothing could be sent or the cache answered.
    int err = 0;
    /// The client that was answered.
    std::shared_ptr<NetSrcRequestClient> requestClient = {};
    /// The data read as JSON off the main thread, when the client was to be answered in JSON.
    std::shared_ptr<const QJsonValue> json = {};

    static CallbackParaWithData from(const CallbackParaWithData& outcome) { return outcome; }
    bool isUsable() const { return !completeParam.error && !completeParam.data.isEmpty(); }
};

/// The `code` of a reply that the cache gave in place of sending.
inline constexpr int kAnsweredFromCache = 200;

/// A reply read as JSON.
template <class Kind>
struct JsonReply {
    /// The transfer worked and the reply is JSON of some kind.
    bool success = false;
    QByteArray data = {};
    /// Nothing unless it is of this kind. After a failed transfer, a dictionary holds the error code as "status".
    std::optional<Kind> json = {};
    int code = 0;
    QJsonObject info = {};

    static JsonReply from(const CallbackParaWithData& outcome);
    bool isUsable() const { return success && json; }
};
using JsonDictionaryReply = JsonReply<QJsonObject>;
using JsonArrayReply = JsonReply<QJsonArray>;

/// A reply read as XML.
struct XmlReply {
    static constexpr int kUnparsable = -1;

    /// 0 with a document, kUnparsable, or the transfer's error code.
    int status = kUnparsable;
    QByteArray data = {};
    /// Never null, but empty unless the status is 0.
    std::shared_ptr<const pugi::xml_document> document = {};
    int code = 0;

    static XmlReply from(const CallbackParaWithData& outcome);
    bool isUsable() const { return status == 0; }
};
