#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace devservice {

/// The key=value pairs of a query or a form body. Percent escapes are undone, but "+" is never a blank: the cipher
/// text behind "q=" travels as raw Base64. Of a key that occurs twice the first value counts.
class Query {
public:
    Query() = default;
    explicit Query(const QByteArray& text);

    [[nodiscard]] bool has(const QString& key) const { return values_.contains(key); }
    /// The value as UTF-8 text; empty when the key is missing.
    [[nodiscard]] QString text(const QString& key) const { return values_.value(key); }
    /// The value as a decimal number; `fallback` when it is missing or no number.
    [[nodiscard]] qint64 number(const QString& key, qint64 fallback = 0) const;
    [[nodiscard]] const QMap<QString, QString>& values() const { return values_; }

private:
    QMap<QString, QString> values_;
};

} // namespace devservice
