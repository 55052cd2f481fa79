#include "comm/json/DictionaryGetters.h"

#include "comm/json/JsonWriter.h"

namespace {

/// A number as it is, or a text that is nothing but a number, with a point for decimals whatever the locale.
std::optional<QJsonValue> plainNumber(const QJsonValue& value)
{
    if (!value.isString())
        return DictValue(value).NumberValue();
    const QString text = value.toString();
    bool ok = false;
    if (const qint64 whole = text.toLongLong(&ok); ok)
        return whole;
    if (const double real = text.toDouble(&ok); ok && qIsFinite(real))
        return real;
    return std::nullopt;
}

QJsonValue entry(const QJsonObject& dictionary, const QString& key)
{
    return key.isEmpty() ? QJsonValue() : dictionary.value(key);
}

} // namespace

std::optional<QJsonValue> zv::NumberFromValue(const QJsonValue& value)
{
    const QString word = value.toString().toLower();
    if (word == "true" || word == "yes")
        return true;
    if (word == "false" || word == "no")
        return false;
    return plainNumber(value);
}

QString zv_stringValueForKey(const QJsonObject& dictionary, const QString& key, const QString& defaultValue)
{
    return zv::scalarText(entry(dictionary, key)).value_or(defaultValue);
}

QJsonValue zv_numberValueForKey(const QJsonObject& dictionary, const QString& key, const QJsonValue& defaultValue)
{
    return DictValue(entry(dictionary, key)).NumberValue().value_or(defaultValue);
}

QJsonArray zv_arrayValueForKey(const QJsonObject& dictionary, const QString& key, const QJsonArray& defaultValue)
{
    return entry(dictionary, key).toArray(defaultValue);
}

QJsonObject zv_dictionaryValueForKey(const QJsonObject& dictionary, const QString& key, const QJsonObject& defaultValue)
{
    return entry(dictionary, key).toObject(defaultValue);
}

qint64 integerValueForKey(const QJsonObject& dictionary, const QString& key, qint64 defaultValue)
{
    const auto number = plainNumber(entry(dictionary, key));
    return number ? DictValue(*number).LongValue() : defaultValue;
}

int intValueForKey(const QJsonObject& dictionary, const QString& key)
{
    return static_cast<int>(integerValueForKey(dictionary, key));
}

qint64 longLongValueForKey(const QJsonObject& dictionary, const QString& key)
{
    return integerValueForKey(dictionary, key);
}

bool boolValueForKey(const QJsonObject& dictionary, const QString& key)
{
    const auto number = plainNumber(entry(dictionary, key));
    return number && DictValue(*number).BoolValue();
}

float floatValueForKey(const QJsonObject& dictionary, const QString& key, float defaultValue)
{
    const DictValue value(entry(dictionary, key));
    return value.IsNumber() || value.IsString() ? value.FloatValue() : defaultValue;
}

QString stringValueForKey(const QJsonObject& dictionary, const QString& key, const QString& defaultValue)
{
    return dictionary.value(key).toString(defaultValue);
}

QJsonArray arrayForKey(const QJsonObject& dictionary, const QString& key)
{
    return dictionary.value(key).toArray();
}

QJsonObject dictionaryForKey(const QJsonObject& dictionary, const QString& key)
{
    return dictionary.value(key).toObject();
}
