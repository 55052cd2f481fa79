#include "devservice/frame/Server.h"

#include "devservice/frame/ByteRange.h"
#include "devservice/frame/Control.h"
#include "devservice/frame/Stream.h"

#include <httplib.h>

namespace devservice {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
/// Every open connection occupies a thread, also one that is idle or held by a fault.
constexpr size_t kThreads = 64;
constexpr size_t kRequestsPerConnection = 1000;
constexpr time_t kIdleSeconds = 2;
/// A paused player stops reading and expects the connection to be there when it resumes.
constexpr time_t kWriteSeconds = 3600;
constexpr size_t kMaxBodyBytes = 32 << 20;
/// What a body still being made is sent in, so that the client hears the start of a song while the rest is made.
constexpr qint64 kStreamPieceBytes = 64 << 10;

using Kind = Fault::Kind;
using MaybeHit = std::optional<Faults::Hit>;

Request toRequest(const httplib::Request& in)
{
    Request request = Request::fromTarget(QByteArray::fromStdString(in.target));
    request.method = QString::fromStdString(in.method);
    for (const auto& [name, value] : in.headers)
        request.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    request.base = QString("http://%1:%2/").arg(kLoopback).arg(in.local_port);
    return request;
}

void spoilSecondHalf(QByteArray& body)
{
    for (qsizetype i = body.size() / 2; i < body.size(); ++i)
        body[i] = char(~body[i] + i);
}

Reply answerDespite(const Faults::Hit& hit, Service& service, const Request& request)
{
    const Kind kind = hit.fault.kind;
    if (kind == Kind::Fail || kind == Kind::Drop)
        return Reply::error(kind == Kind::Fail ? hit.fault.status : http::kOk, "fault");
    if (kind == Kind::Slow)
        service.faults.delay(hit);
    if (kind == Kind::Hold)
        service.faults.hold(hit);

    Reply reply = kind == Kind::Reply ? Reply::bytes(hit.fault.body) : service.router.answer(request);
    // Faults act on bytes that are all there.
    reply.settle();
    if (kind == Kind::Empty)
        reply.body.clear();
    if (kind == Kind::Corrupt)
        spoilSecondHalf(reply.body);
    return kind == Kind::IgnoreRange ? reply : withByteRange(reply, request.headers.value("range"));
}

/// Sends the piece of the body that starts at `offset`; false closes the connection.
bool sendPiece(const QByteArray& body, size_t offset, const MaybeHit& hit, Faults& faults, httplib::DataSink& sink)
{
    const size_t rest = size_t(body.size()) - offset;
    const auto send = [&](size_t length) { return sink.write(body.constData() + offset, std::min(length, rest)); };
    if (!hit)
        return send(rest);

    const size_t piece = size_t(hit->fault.bytes > 0 ? hit->fault.bytes : (body.size() + 1) / 2);
    switch (hit->fault.kind) {
    case Kind::Drop:
        return false;
    case Kind::Cut:
        return offset == 0 && send(piece);
    case Kind::Stall:
        if (offset > 0)
            faults.hold(*hit);
        return send(offset > 0 ? rest : piece);
    case Kind::Trickle:
        if (offset > 0)
            faults.delay(*hit);
        return send(piece);
    default:
        return send(rest);
    }
}

/// Sends what has been made of a streamed body from `offset` on; false closes the connection, as when making failed.
bool sendMade(const Reply& reply, size_t offset, httplib::DataSink& sink)
{
    try {
        const QByteArray piece = reply.stream->read(reply.streamFirst + qint64(offset),
                                                    std::min(kStreamPieceBytes, reply.streamLength - qint64(offset)));
        return !piece.isEmpty() && sink.write(piece.constData(), size_t(piece.size()));
    } catch (const std::exception& failure) {
        qWarning("cut short: %s", failure.what());
        return false;
    }
}

} // namespace

class Server::Http : public httplib::Server {
public:
    explicit Http(Service& service) : service_(service)
    {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_keep_alive_max_count(kRequestsPerConnection);
        set_keep_alive_timeout(kIdleSeconds);
        set_write_timeout(kWriteSeconds);
        set_payload_max_length(kMaxBodyBytes);
        set_tcp_nodelay(true);
        // The default, SO_REUSEPORT, would let a second service share the port and get half of the requests.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            // The library would cut ranges by itself, and offers no other way to stop it.
            const_cast<httplib::Request&>(in).ranges.clear();
            if (in.method == "POST")
                return HandlerResponse::Unhandled;
            serve(toRequest(in), out);
            return HandlerResponse::Handled;
        });
        Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
            servePost(in, out, read);
        });
    }

    /// The library's queue of five drops connections when a page asks for all its covers at once.
    void lengthenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    void servePost(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read)
    {
        Request request = toRequest(in);
        // Without its type a multipart body reaches the handler as it was sent.
        const_cast<httplib::Request&>(in).headers.erase("Content-Type");
        const bool isWhole = read([&](const char* data, size_t length) {
            request.body.append(data, qsizetype(length));
            return true;
        });
        if (isWhole)
            serve(request, out);
        else
            out.status = http::kBadRequest;
    }

    void serve(const Request& request, httplib::Response& out)
    {
        MaybeHit hit;
        if (!request.path.startsWith(kControlPath)) {
            // In this order, a test that has seen the request can clear the faults and be sure to release it.
            hit = service_.faults.take(request.summary());
            service_.requests.add(describe(request));
        }
        const Reply reply = answer(request, hit);

        out.status = reply.status;
        for (const auto& [name, value] : reply.headers.asKeyValueRange())
            out.set_header(name.toStdString(), value.toStdString());
        if (reply.length() == 0)
            return;
        if (reply.stream) {
            out.set_content_provider(
                size_t(reply.length()), reply.contentType.toStdString(),
                [reply](size_t offset, size_t, httplib::DataSink& sink) { return sendMade(reply, offset, sink); });
            return;
        }
        out.set_content_provider(size_t(reply.body.size()), reply.contentType.toStdString(),
                                 [this, body = reply.body, hit](size_t offset, size_t, httplib::DataSink& sink) {
                                     return sendPiece(body, offset, hit, service_.faults, sink);
                                 });
    }

    Reply answer(const Request& request, const MaybeHit& hit)
    {
        try {
            if (hit)
                return answerDespite(*hit, service_, request);
            return withByteRange(service_.router.answer(request), request.headers.value("range"));
        } catch (const std::exception& failure) {
            qWarning("%s: %s", qUtf8Printable(request.path), failure.what());
            return Reply::error(http::kInternalError, failure.what());
        }
    }

    Service& service_;
};

Server::Server(Service& service) : http_(std::make_unique<Http>(service)) {}

Server::~Server() = default;

std::optional<int> Server::listen(int port)
{
    if (port == 0)
        port = http_->bind_to_any_port(kLoopback);
    else if (!http_->bind_to_port(kLoopback, port))
        return std::nullopt;
    if (port <= 0)
        return std::nullopt;
    http_->lengthenBacklog();
    return port;
}

void Server::run()
{
    http_->listen_after_bind();
}

} // namespace devservice
