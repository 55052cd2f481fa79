#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace devservice {

/// The HTTP statuses that the service gives by itself.
namespace http {
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kFound = 302;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kInternalError = 500;
} // namespace http

/// What a handler answers: always the whole body. Byte ranges and faults are applied to it afterwards.
struct Reply {
    int status = http::kOk;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;

    [[nodiscard]] static Reply bytes(const QByteArray& body, const QByteArray& type = "application/octet-stream");
    [[nodiscard]] static Reply text(const QString& text);
    [[nodiscard]] static Reply html(const QString& page);
    [[nodiscard]] static Reply json(const QJsonObject& object);
    [[nodiscard]] static Reply json(const QJsonArray& array);
    [[nodiscard]] static Reply redirect(const QString& address);
    [[nodiscard]] static Reply error(int status, const QString& reason);
    [[nodiscard]] static Reply notFound() { return error(http::kNotFound, "not found"); }
};

} // namespace devservice
