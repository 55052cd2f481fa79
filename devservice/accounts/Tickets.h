#pragma once

#include "devservice/frame/Store.h"

#include <optional>

namespace devservice {

/// Things handed out now and shown again later: SMS codes, mail links, authorization codes and access tokens.
class Tickets {
public:
    /// A ticket of one `kind` is worth nothing as another.
    Tickets(Store& store, QString kind) : store_(store), kind_(std::move(kind)) {}

    void issue(const QString& key, const QJsonObject& meaning) const;
    [[nodiscard]] std::optional<QJsonObject> read(const QString& key) const;
    /// Reads a ticket that is good only once.
    std::optional<QJsonObject> redeem(const QString& key) const;

private:
    [[nodiscard]] QString nameOf(const QString& key) const { return kind_ + ':' + key; }

    Store& store_;
    QString kind_;
};

} // namespace devservice
