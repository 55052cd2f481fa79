#pragma once

#include "platform/http/Message.h"

#include <QJsonDocument>

#include <any>
#include <variant>

/// The outcome of a request of ZVHQNHttpManager.
struct ZVHTTPURLResponse {
    /// By the request's reply format: the bytes, their JSON, or text (a download's path). Nothing after a failure and
    /// when JSON does not parse.
    std::variant<std::monostate, QByteArray, QJsonDocument, QString> responseObject = {};
    /// Set for a failed transfer and for a status outside 200 to 299.
    std::optional<zv::http::Error> error = {};
    QString url = {};
    int status_code = 0;
    zv::http::Headers allHeaderFields = {};
    std::any customData = {};

    bool success() const { return !error; }

    /// The reply's bytes, when that is the form it came in.
    QByteArray data() const
    {
        const auto* bytes = std::get_if<QByteArray>(&responseObject);
        return bytes ? *bytes : QByteArray();
    }
};
