#pragma once

#include <QJsonValue>

/// Reads the service's JSON, which is not always well formed. 64-bit integers stay exact.
class ZVCJSON {
public:
    /// The value the text starts with; undefined when there is none, even after a repair.
    /// Comments, bad Unicode and text after the value are tolerated.
    [[nodiscard]] static QJsonValue objectFromUTF8char(QByteArrayView text);
};

[[nodiscard]] QJsonValue objectFromDataByZVCJSON(QByteArrayView data);
[[nodiscard]] QJsonValue objectFromStringByZVCJSON(const QString& text);
