#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <concepts>
#include <optional>

/// One value of a parsed reply, read as whatever the parser expects; a value of another kind gives zero or empty.
///
/// A number answers every numeric reading. A text answers, with the number it starts with, only IntValue,
/// IntegerValue, LongLongValue, FloatValue, DoubleValue and BoolValue.
class DictValue {
public:
    DictValue() = default;
    explicit DictValue(QJsonValue value) : value_(std::move(value)) {}

    [[nodiscard]] qint8 CharValue() const { return static_cast<qint8>(LongValue()); }
    [[nodiscard]] quint8 UnsignedCharValue() const { return static_cast<quint8>(LongValue()); }
    [[nodiscard]] qint16 ShortValue() const { return static_cast<qint16>(LongValue()); }
    [[nodiscard]] quint16 UnsignedShortValue() const { return static_cast<quint16>(LongValue()); }
    [[nodiscard]] int IntValue() const;
    [[nodiscard]] quint32 UnsignedIntValue() const { return static_cast<quint32>(LongValue()); }
    [[nodiscard]] qint64 LongValue() const;
    [[nodiscard]] quint64 UnsignedLongValue() const { return static_cast<quint64>(LongValue()); }
    [[nodiscard]] qint64 LongLongValue() const;
    [[nodiscard]] quint64 UnsignedLongLongValue() const { return UnsignedLongValue(); }
    [[nodiscard]] qint64 IntegerValue() const { return LongLongValue(); }
    [[nodiscard]] quint64 UnsignedIntegerValue() const { return UnsignedLongValue(); }
    [[nodiscard]] bool BoolValue() const;
    [[nodiscard]] float FloatValue() const { return static_cast<float>(DoubleValue()); }
    [[nodiscard]] double DoubleValue() const;

    /// The null text unless the value is a text: numbers are not converted.
    [[nodiscard]] QString StringValue() const { return value_.toString(); }
    [[nodiscard]] QJsonArray ArrayValue() const { return value_.toArray(); }
    [[nodiscard]] QJsonObject DictionaryValue() const { return value_.toObject(); }
    [[nodiscard]] std::optional<QJsonValue> NumberValue() const;

    [[nodiscard]] bool IsDictionary() const { return value_.isObject(); }
    [[nodiscard]] bool IsArray() const { return value_.isArray(); }
    [[nodiscard]] bool IsString() const { return value_.isString(); }
    /// Booleans count as numbers.
    [[nodiscard]] bool IsNumber() const { return value_.isDouble() || value_.isBool(); }

    /// A missing value equals the null text.
    [[nodiscard]] bool IsEqualToString(const QString& text) const;

    /// True when the value answers the reading of that type and the reading is `number`.
    template <typename T>
    requires std::is_arithmetic_v<T>
    [[nodiscard]] bool Equals(T number) const
    {
        constexpr bool textAnswers =
            !std::integral<T> || std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, long long>;
        if (!IsNumber() && !(textAnswers && IsString()))
            return false;
        if constexpr (std::same_as<T, bool>)
            return BoolValue() == number;
        else if constexpr (std::integral<T>)
            return static_cast<T>(LongLongValue()) == number;
        else
            return static_cast<T>(DoubleValue()) == number;
    }

    /// Undefined for a missing value.
    [[nodiscard]] const QJsonValue& Object() const { return value_; }

private:
    QJsonValue value_{QJsonValue::Undefined};
};

/// A parsed value read as a dictionary; anything else reads as an empty one.
class DictReader {
public:
    DictReader() = default;
    explicit DictReader(QJsonObject object) : object_(std::move(object)) {}
    explicit DictReader(const QJsonValue& value) : object_(value.toObject()) {}
    explicit DictReader(const DictValue& value) : object_(value.DictionaryValue()) {}

    [[nodiscard]] DictValue operator[](const QString& key) const { return DictValue(object_.value(key)); }
    [[nodiscard]] const QJsonObject& Object() const { return object_; }

private:
    QJsonObject object_;
};
