#pragma once

#include "comm/json/DictReader.h"

namespace zv {

/// One entry of a JSON reply. The service's servers spell one key in different ways, so each reading may name a second
/// key to fall back on. A value of the wrong type reads as zero or as the null text.
class ReplyEntry {
public:
    explicit ReplyEntry(const QJsonObject& dict) : dict_(dict) {}

    /// Falls back when the first value is not a text.
    [[nodiscard]] QString text(const char* key, const char* otherKey = nullptr) const;
    /// Falls back on an empty text too.
    [[nodiscard]] QString filledText(const char* key, const char* otherKey) const;
    /// Falls back on zero.
    [[nodiscard]] qint64 number(const char* key, const char* otherKey = nullptr) const;
    [[nodiscard]] int integer(const char* key) const { return value(key).IntValue(); }
    [[nodiscard]] bool flag(const char* key) const { return value(key).BoolValue(); }
    /// The id in a text such as "MUSIC_123".
    [[nodiscard]] qint64 songId(const char* key, const char* otherKey = nullptr) const;

private:
    DictValue value(const char* key) const { return key ? DictValue(dict_.value(QLatin1String(key))) : DictValue(); }

    QJsonObject dict_;
};

} // namespace zv
