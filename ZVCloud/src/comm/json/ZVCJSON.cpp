#include "comm/json/ZVCJSON.h"

#include "comm/json/LenientJsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cjson/cJSON.h>

#include <memory>

namespace {

QJsonValue strictlyRead(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return QJsonValue::Undefined;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

/// cJSON keeps every number as a double, which would change a long id; so integers are taken from their own text.
QJsonValue converted(const cJSON& node, QByteArrayList& numbers)
{
    if (cJSON_IsNumber(&node)) {
        bool whole = false;
        const qint64 integer = numbers.isEmpty() ? 0 : numbers.takeFirst().toLongLong(&whole);
        return whole ? QJsonValue(integer) : QJsonValue(node.valuedouble);
    }
    if (cJSON_IsArray(&node)) {
        QJsonArray array;
        for (const cJSON* child = node.child; child; child = child->next)
            array.append(converted(*child, numbers));
        return array;
    }
    if (cJSON_IsObject(&node)) {
        QJsonObject object;
        for (const cJSON* child = node.child; child; child = child->next)
            object.insert(QString::fromUtf8(child->string), converted(*child, numbers));
        return object;
    }
    if (cJSON_IsString(&node))
        return QString::fromUtf8(node.valuestring);
    return cJSON_IsBool(&node) ? QJsonValue(cJSON_IsTrue(&node) != 0) : QJsonValue();
}

/// cJSON takes a few things that Qt's reader refuses, such as numbers with leading zeros.
QJsonValue repaired(zv::LenientJsonText text)
{
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(text.value.constData()), cJSON_Delete);
    return root ? converted(*root, text.numbers) : QJsonValue::Undefined;
}

} // namespace

QJsonValue ZVCJSON::objectFromUTF8char(QByteArrayView text)
{
    if (const QJsonValue value = strictlyRead(QByteArray::fromRawData(text.data(), text.size())); !value.isUndefined())
        return value;

    // The brackets let Qt read a bare text or number as well.
    zv::LenientJsonText lenient(text);
    const QJsonValue value = strictlyRead('[' + lenient.value + ']').toArray().at(0);
    return value.isUndefined() ? repaired(std::move(lenient)) : value;
}

QJsonValue objectFromDataByZVCJSON(QByteArrayView data)
{
    return ZVCJSON::objectFromUTF8char(data);
}

QJsonValue objectFromStringByZVCJSON(const QString& text)
{
    return ZVCJSON::objectFromUTF8char(text.toUtf8());
}
