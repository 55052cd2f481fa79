#include "comm/netrequest/Replies.h"

#include "comm/json/ZVCJSON.h"

#include <pugixml.hpp>

template <class Kind>
JsonReply<Kind> JsonReply<Kind>::from(const CallbackParaWithData& outcome)
{
    const OnCompleteParam& result = outcome.completeParam;
    QJsonValue value = QJsonObject{{"status", result.error ? result.error->code : 0}};
    if (!result.error)
        value = outcome.json ? *outcome.json : objectFromDataByZVCJSON(result.data);

    JsonReply reply{.success = !result.error && (value.isObject() || value.isArray()), .data = result.data};
    if constexpr (std::is_same_v<Kind, QJsonObject>) {
        if (value.isObject())
            reply.json = value.toObject();
    } else if (value.isArray()) {
        reply.json = value.toArray();
    }
    return reply;
}

template struct JsonReply<QJsonObject>;
template struct JsonReply<QJsonArray>;

XmlReply XmlReply::from(const CallbackParaWithData& outcome)
{
    const OnCompleteParam& result = outcome.completeParam;
    const auto document = std::make_shared<pugi::xml_document>();
    int status = result.errorCode();
    if (status == 0 && !document->load_buffer(result.data.constData(), static_cast<size_t>(result.data.size()))) {
        status = kUnparsable;
        document->reset();
    }
    return {.status = status, .data = result.data, .document = document};
}
