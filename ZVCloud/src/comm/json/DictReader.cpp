#include "comm/json/DictReader.h"

#include "comm/text/StringHelpers.h"

#include <algorithm>

int DictValue::IntValue() const
{
    return IsString() ? zv::leadingInt(StringValue()) : static_cast<int>(LongValue());
}

qint64 DictValue::LongValue() const
{
    if (!IsNumber())
        return 0;
    // toInteger is exact for whole numbers; anything else is cut, within the range in which that is defined.
    constexpr double kLimit = 9.2e18;
    return value_.toInteger(static_cast<qint64>(std::clamp(DoubleValue(), -kLimit, kLimit)));
}

qint64 DictValue::LongLongValue() const
{
    return IsString() ? zv::leadingInteger(StringValue()) : LongValue();
}

bool DictValue::BoolValue() const
{
    return IsString() ? zv::leadingBool(StringValue()) : DoubleValue() != 0;
}

double DictValue::DoubleValue() const
{
    return IsString() ? zv::leadingDouble(StringValue()) : value_.toDouble(value_.toBool() ? 1 : 0);
}

std::optional<QJsonValue> DictValue::NumberValue() const
{
    return IsNumber() ? std::optional(value_) : std::nullopt;
}

bool DictValue::IsEqualToString(const QString& text) const
{
    return IsString() ? StringValue() == text : value_.isUndefined() && text.isNull();
}
