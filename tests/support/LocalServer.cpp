#include "tests/support/LocalServer.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace test {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kBytes[] = "application/octet-stream";
constexpr size_t kThreads = 16;
constexpr long kCertificateSeconds = 3600;

/// Its certificate is current and names the right host; all it lacks is a signer whom anyone trusts.
std::unique_ptr<httplib::Server> selfSignedServer()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// Sends the first bytes, then the rest if `goOn` says so.
void sendInTwo(httplib::Response& response, const QByteArray& body, qsizetype sent, std::function<bool()> goOn)
{
    response.set_content_provider(body.size(), kBytes, [=](size_t, size_t, httplib::DataSink& sink) {
        return sink.write(body.constData(), sent) && goOn() && sink.write(body.constData() + sent, body.size() - sent);
    });
}

/// The library's pool, but each job is handed to it under the server's lock (see warmUp()).
class OrderedPool final : public httplib::ThreadPool {
public:
    explicit OrderedPool(std::mutex& mutex) : ThreadPool(kThreads), mutex_(mutex) {}

    void enqueue(std::function<void()> job) override
    {
        const std::scoped_lock lock(mutex_);
        ThreadPool::enqueue(std::move(job));
    }

private:
    std::mutex& mutex_;
};

} // namespace

LocalServer::LocalServer(Handler handler, Security security)
    : handler_(std::move(handler)),
      server_(security == Security::Plain ? std::make_unique<httplib::Server>() : selfSignedServer())
{
    server_->new_task_queue = [this] { return new OrderedPool(mutex_); };
    // An idle connection would keep its thread, and so the destructor, waiting.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    const Handler serveAny = std::bind_front(&LocalServer::serve, this);
    server_->Get(".*", serveAny).Post(".*", serveAny);

    const int port = server_->bind_to_any_port(kHost);
    if (port < 0)
        throw std::runtime_error("no free port on loopback");
    base_ = QString("%1://%2:%3/").arg(security == Security::Plain ? "http" : "https", kHost).arg(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing to a server that has not begun to run.
    while (!server_->is_running())
        std::this_thread::yield();
    warmUp();
}

LocalServer::LocalServer(const QByteArray& body)
    : LocalServer(
          [body](const auto&, httplib::Response& response) { response.set_content(body.toStdString(), kBytes); })
{}

LocalServer::~LocalServer()
{
    release();
    server_->stop();
    thread_.join();
}

QList<httplib::Request> LocalServer::requests() const
{
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LocalServer::hold()
{
    const std::scoped_lock lock(mutex_);
    holding_ = true;
    released_ = false;
}

void LocalServer::release()
{
    const std::scoped_lock lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

void LocalServer::cutShort(httplib::Response& response, const QByteArray& body, qsizetype sent)
{
    sendInTwo(response, body, sent, [] { return false; });
}

void LocalServer::stallMidway(httplib::Response& response, const QByteArray& body, qsizetype sent)
{
    sendInTwo(response, body, sent, [this] {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return released_; });
        return true;
    });
}

void LocalServer::warmUp()
{
    httplib::Client client(base_.chopped(1).toStdString());
    client.enable_server_certificate_verification(false);
    if (!client.Get("/", {{"Range", "bytes=0-0"}})) {
        server_->stop();
        thread_.join();
        throw std::runtime_error("the local server does not answer");
    }
    const std::scoped_lock lock(mutex_);
    warming_ = false;
}

void LocalServer::serve(const httplib::Request& request, httplib::Response& response)
{
    // Otherwise the library would cut the handler's reply to the range.
    const_cast<httplib::Request&>(request).ranges.clear();

    std::unique_lock lock(mutex_);
    if (warming_)
        return;
    requests_.append(request);
    changed_.wait(lock, [this] { return !holding_ || released_; });
    lock.unlock();
    handler_(request, response);
}

QString refusingUrl()
{
    // A privileged port that nothing uses, so no test running alongside can be given it.
    return QString("http://%1:1/").arg(kHost);
}

} // namespace test
