#pragma once

// Getters that take (dictionary, key) and an optional default, and never fail.
// The two families convert differently on purpose: the replies that each one reads rely on its rules.

#include "comm/json/DictReader.h"

namespace zv {

/// The number a value stands for: itself, a text that is a whole number, or one of the words true, yes, false and no.
[[nodiscard]] std::optional<QJsonValue> NumberFromValue(const QJsonValue& value);

/// The getter of the `zv_` family for one numeric type.
template <typename T>
struct NumberGetter {
    [[nodiscard]] T operator()(const QJsonObject& dictionary, const QString& key, T defaultValue = {}) const
    {
        const auto number = key.isEmpty() ? std::nullopt : NumberFromValue(dictionary.value(key));
        if (!number)
            return defaultValue;
        if constexpr (std::floating_point<T> || std::same_as<T, bool>)
            return static_cast<T>(DictValue(*number).DoubleValue());
        else
            return static_cast<T>(DictValue(*number).LongValue());
    }
};

} // namespace zv

inline constexpr zv::NumberGetter<qint8> zv_charValueForKey;
inline constexpr zv::NumberGetter<quint8> zv_unsignedCharValueForKey;
inline constexpr zv::NumberGetter<qint16> zv_shortValueForKey;
inline constexpr zv::NumberGetter<quint16> zv_unsignedShortValueForKey;
inline constexpr zv::NumberGetter<int> zv_intValueForKey;
inline constexpr zv::NumberGetter<quint32> zv_unsignedIntValueForKey;
inline constexpr zv::NumberGetter<qint64> zv_longValueForKey, zv_longLongValueForKey, zv_integerValueForKey;
inline constexpr zv::NumberGetter<quint64> zv_unsignedLongValueForKey, zv_unsignedLongLongValueForKey,
    zv_unsignedIntegerValueForKey;
inline constexpr zv::NumberGetter<float> zv_floatValueForKey;
inline constexpr zv::NumberGetter<double> zv_doubleValueForKey;
inline constexpr zv::NumberGetter<bool> zv_boolValueForKey;

/// A text as it is, a number as its text, a boolean as "1" or "0".
[[nodiscard]] QString zv_stringValueForKey(const QJsonObject& dictionary, const QString& key,
                                           const QString& defaultValue = {});
/// Only a number or boolean; a text is not converted.
[[nodiscard]] QJsonValue zv_numberValueForKey(const QJsonObject& dictionary, const QString& key,
                                              const QJsonValue& defaultValue = {});
[[nodiscard]] QJsonArray zv_arrayValueForKey(const QJsonObject& dictionary, const QString& key,
                                             const QJsonArray& defaultValue = {});
[[nodiscard]] QJsonObject zv_dictionaryValueForKey(const QJsonObject& dictionary, const QString& key,
                                                   const QJsonObject& defaultValue = {});

// The family without a prefix knows no words: "true" is false here. Nor does it turn a number into text.

[[nodiscard]] qint64 integerValueForKey(const QJsonObject& dictionary, const QString& key, qint64 defaultValue = 0);
[[nodiscard]] int intValueForKey(const QJsonObject& dictionary, const QString& key);
[[nodiscard]] qint64 longLongValueForKey(const QJsonObject& dictionary, const QString& key);
[[nodiscard]] bool boolValueForKey(const QJsonObject& dictionary, const QString& key);
/// A text answers with the number it starts with.
[[nodiscard]] float floatValueForKey(const QJsonObject& dictionary, const QString& key, float defaultValue = 0);
[[nodiscard]] QString stringValueForKey(const QJsonObject& dictionary, const QString& key,
                                        const QString& defaultValue = {});
[[nodiscard]] QJsonArray arrayForKey(const QJsonObject& dictionary, const QString& key);
[[nodiscard]] QJsonObject dictionaryForKey(const QJsonObject& dictionary, const QString& key);
