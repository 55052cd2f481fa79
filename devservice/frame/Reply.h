#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <memory>

namespace devservice {

class Stream;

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

/// What a handler answers: the whole body, or one still being made. Byte ranges and faults are applied afterwards.
struct Reply {
    int status = http::kOk;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    /// When set, the body is `streamLength` bytes of this one from `streamFirst` on, and `body` is empty.
    std::shared_ptr<const Stream> stream;
    qint64 streamFirst = 0;
    qint64 streamLength = 0;
    QMap<QByteArray, QByteArray> headers;

    [[nodiscard]] static Reply bytes(const QByteArray& body, const QByteArray& type = "application/octet-stream");
    /// Waits for the stream's size, but not for its bytes.
    [[nodiscard]] static Reply streamed(std::shared_ptr<const Stream> stream, const QByteArray& type);
    [[nodiscard]] static Reply text(const QString& text);
    [[nodiscard]] static Reply html(const QString& page);
    [[nodiscard]] static Reply json(const QJsonObject& object);
    [[nodiscard]] static Reply json(const QJsonArray& array);
    [[nodiscard]] static Reply redirect(const QString& address);
    [[nodiscard]] static Reply error(int status, const QString& reason);
    [[nodiscard]] static Reply notFound() { return error(http::kNotFound, "not found"); }

    [[nodiscard]] qint64 length() const { return stream ? streamLength : body.size(); }
    /// Narrows the body to `length` bytes from `first` on, which must lie within it.
    void narrow(qint64 first, qint64 length);
    /// Waits for all of a stream, which becomes the plain body. Throws std::runtime_error if it fails.
    void settle();
};

} // namespace devservice
