#include "comm/json/JsonWriter.h"

#include "comm/coding/UrlCoding.h"

#include <QJsonDocument>
#include <QVariant>

QString jsonStringWithString(const QString& text)
{
    // Qt writes only whole documents, so the text travels in an array whose brackets are then dropped.
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}

QString jsonStringWithArray(const QJsonArray& array)
{
    QStringList elements;
    for (const QJsonValue element : array) {
        if (const auto text = jsonStringWithObject(element))
            elements << *text;
    }
    return '[' + elements.join(',') + ']';
}

QString jsonStringWithDictionary(const QJsonObject& dictionary)
{
    QStringList members;
    for (auto member = dictionary.begin(); member != dictionary.end(); ++member) {
        if (const auto text = jsonStringWithObject(member.value()))
            members << jsonStringWithString(member.key()) + ':' + *text;
    }
    return '{' + members.join(',') + '}';
}

std::optional<QString> jsonStringWithObject(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return jsonStringWithString(value.toString());
    case QJsonValue::Array:
        return jsonStringWithArray(value.toArray());
    case QJsonValue::Object:
        return jsonStringWithDictionary(value.toObject());
    default:
        return zv::scalarText(value);
    }
}

QString zvs_jsonStringWithPrettyPrint(const QJsonObject& dictionary, bool pretty)
{
    return QString::fromUtf8(
        QJsonDocument(dictionary).toJson(pretty ? QJsonDocument::Indented : QJsonDocument::Compact));
}

QString url_query(const QJsonObject& dictionary)
{
    QMap<QString, QString> parameters;
    for (auto member = dictionary.begin(); member != dictionary.end(); ++member)
        parameters.insert(member.key(), zv::scalarText(member.value()).value_or(QString()));
    return buildURLWithParams(parameters);
}

std::optional<QString> zv::scalarText(const QJsonValue& value)
{
    if (value.isBool())
        return QString::number(value.toBool());
    if (value.isString() || value.isDouble())
        return value.toVariant().toString();
    return std::nullopt;
}
