#include "catalogue/parser/ReplySyntax.h"

#include "comm/json/ZVCJSON.h"
#include "comm/text/StringHelpers.h"

#include <pugixml.hpp>

QJsonValue zv::readMendedJson(const QByteArray& reply)
{
    if (QJsonValue json = objectFromDataByZVCJSON(reply); !json.isUndefined())
        return json;
    const QString withoutBackslashes = QString::fromUtf8(reply).replace(u'\\', u'\'');
    if (QJsonValue json = objectFromStringByZVCJSON(withoutBackslashes); !json.isUndefined())
        return json;
    return objectFromStringByZVCJSON(zv_stringByRemovingControlCharacters(withoutBackslashes));
}

bool zv::isWholeDocument(const QByteArray& reply)
{
    const QJsonValue json = readMendedJson(reply);
    return json.isObject() || json.isArray() ||
           pugi::xml_document().load_buffer(reply.constData(), reply.size(), pugi::parse_minimal, pugi::encoding_utf8);
}
