/*
 * Builds replies and lets a body be either plain bytes or a window onto a stream. narrow() moves
 * that window or cuts the bytes, and settle() turns the stream into bytes.
 */
#include "devservice/frame/Reply.h"

#include "devservice/frame/Stream.h"

#include <QJsonDocument>

#include <stdexcept>

namespace devservice {
namespace {

constexpr char kJsonType[] = "application/json; charset=utf-8";

} // namespace

Reply Reply::bytes(const QByteArray& body, const QByteArray& type)
{
    Reply reply;
    reply.contentType = type;
    reply.body = body;
    return reply;
}

Reply Reply::streamed(std::shared_ptr<const Stream> stream, const QByteArray& type)
{
    Reply reply;
    reply.contentType = type;
    // Has to be read before the pointer is moved away on the next line.
    reply.streamLength = stream->size();
    reply.stream = std::move(stream);
    return reply;
}

void Reply::narrow(qint64 first, qint64 length)
{
    if (stream) {
        // Adds to the old start, so narrowing twice works: (100, 50) and then (10, 5) leaves 5
        // bytes from 110 on.
        streamFirst += first;
        streamLength = length;
    } else {
        body = body.mid(first, length);
    }
}

void Reply::settle()
{
    if (!stream)
        return;
    // A read may return less than asked for, so each round continues after the bytes already
    // gathered. An empty piece has to end the loop, which would otherwise spin forever.
    while (body.size() < streamLength) {
        const QByteArray piece = stream->read(streamFirst + body.size(), streamLength - body.size());
        if (piece.isEmpty())
            throw std::runtime_error("the body ended early");
        body.append(piece);
    }
    // From here on length() and narrow() go by `body`.
    stream.reset();
}

Reply Reply::text(const QString& text)
{
    Reply reply;
    reply.body = text.toUtf8();
    return reply;
}

Reply Reply::html(const QString& page)
{
    return bytes(page.toUtf8(), "text/html; charset=utf-8");
}

Reply Reply::json(const QJsonObject& object)
{
    return bytes(QJsonDocument(object).toJson(QJsonDocument::Compact), kJsonType);
}

Reply Reply::json(const QJsonArray& array)
{
    return bytes(QJsonDocument(array).toJson(QJsonDocument::Compact), kJsonType);
}

Reply Reply::redirect(const QString& address)
{
    Reply reply;
    reply.status = http::kFound;
    reply.headers.insert("Location", address.toUtf8());
    return reply;
}

Reply Reply::error(int status, const QString& reason)
{
    Reply reply = text(reason);
    reply.status = status;
    return reply;
}

} // namespace devservice
