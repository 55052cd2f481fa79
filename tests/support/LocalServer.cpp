/*
 * Serves a test's handler over HTTP or HTTPS on a free loopback port, from a thread of its own.
 * The constructor binds, starts listening and sends itself one warm-up request before the test
 * gets the object. From then on serve() records each request, waits while the test holds the
 * server, and calls the handler without the lock. One mutex guards the record and the flags, and
 * one condition variable wakes both held requests and stalled replies. For HTTPS, certificates are
 * made in memory, signed by themselves or by an authority that is also written to files for the
 * client.
 */
#include "tests/support/LocalServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace test {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kBytes[] = "application/octet-stream";
constexpr size_t kThreads = 16;
constexpr long kCertificateSeconds = 3600;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key newKey()
{
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext() has put a copy into the certificate, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

/// A current certificate for `key` named `commonName`, signed by the issuer, or by itself when there is none.
Certificate newCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial)
{
    Certificate certificate(X509_new(), X509_free);
    // Versions count from zero, so 2 means X.509 v3, the first that can carry extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // Valid from an hour ago until an hour from now, so the start is already past when the client
    // checks it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : certificate.get();
    // A certificate with an issuer gets the address as an alternative name, and the authority gets
    // the right to sign others. A self-signed one for the host gets neither, and names the host
    // only in its common name.
    if (issuer)
        addExtension(certificate.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    else if (std::string_view(commonName) != kHost)
        addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    // Must stay last, because the signature covers everything set above.
    X509_sign(certificate.get(), issuerKey ? issuerKey : key, EVP_sha256());
    return certificate;
}

/// Made once for the process, with its certificate written where tests can point the client at it.
struct Authority {
    Authority()
    {
        {
            // The inner block closes the file before it is copied below; until then its contents
            // may still sit in the stream's buffer.
            const std::unique_ptr<FILE, decltype(&fclose)> file(
                fopen(qPrintable(folder.filePath("authority.pem")), "w"), fclose);
            PEM_write_X509(file.get(), certificate.get());
        }
        // OpenSSL looks in a certificate folder by subject hash, written as eight hexadecimal
        // digits and a counter: a hash of 0x1a2b3c becomes "001a2b3c.0".
        const QString hashed = QString("%1.0").arg(X509_subject_name_hash(certificate.get()), 8, 16, QChar('0'));
        QDir().mkpath(folder.filePath("hashed"));
        QFile::copy(folder.filePath("authority.pem"), folder.filePath("hashed/" + hashed));
    }

    // Members are made in this order, and the certificate needs the key.
    Key key = newKey();
    Certificate certificate = newCertificate(key.get(), "Zeva test authority", nullptr, nullptr, 1);
    QTemporaryDir folder;
};

const Authority& authority()
{
    static const Authority made;
    return made;
}

/// Its certificate is current and names the right host. A self-signed one lacks only a signer whom anyone trusts.
std::unique_ptr<httplib::Server> secureServer(bool selfSigned)
{
    // The authority has number 1, and each later certificate takes the next, since an issuer must
    // not use a serial twice. It is atomic because servers may be made on several threads.
    static std::atomic<long> serial = 2;
    const Key key = newKey();
    const Certificate certificate =
        selfSigned ? newCertificate(key.get(), kHost, nullptr, nullptr, serial++)
                   : newCertificate(key.get(), kHost, authority().certificate.get(), authority().key.get(), serial++);
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// Sends the first bytes, then the rest if `goOn` says so.
void sendInTwo(httplib::Response& response, const QByteArray& body, qsizetype sent, std::function<bool()> goOn)
{
    // The full size is announced whatever happens. With a body of 1000 bytes and 300 sent, a false
    // `goOn` ends the reply after 300, and the client is left 700 short. The lambda holds its own
    // copies, because it runs after the handler has returned.
    response.set_content_provider(body.size(), kBytes, [=](size_t, size_t, httplib::DataSink& sink) {
        return sink.write(body.constData(), sent) && goOn() && sink.write(body.constData() + sent, body.size() - sent);
    });
}

/// The library's pool, but each job is handed to it under the server's lock (see orderJobs()).
class OrderedPool final : public httplib::ThreadPool {
public:
    explicit OrderedPool(std::mutex& mutex) : ThreadPool(kThreads), mutex_(mutex) {}

    void enqueue(std::function<void()> job) override
    {
        // The lock is not recursive, so a thread that already holds this mutex must not hand in a
        // job.
        const std::scoped_lock lock(mutex_);
        ThreadPool::enqueue(std::move(job));
    }

private:
    std::mutex& mutex_;
};

} // namespace

LocalServer::LocalServer(Handler handler, Security security)
    : handler_(std::move(handler)),
      server_(security == Security::Plain ? std::make_unique<httplib::Server>()
                                          : secureServer(security == Security::SelfSigned))
{
    // Must precede listening, which is when the library asks for its pool.
    orderJobs(*server_, mutex_);
    // An idle connection would keep its thread, and so the destructor, waiting.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    const Handler serveAny = std::bind_front(&LocalServer::serve, this);
    server_->Get(".*", serveAny).Post(".*", serveAny);

    // Binding here, not in the thread, makes the port known for base_ and lets a failure reach the
    // caller.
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
    // Opens the gate first: a worker still waiting in serve() or stallMidway() would keep the join
    // below from ever returning.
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
    // Closes the gate again, so a server can be held anew after a release.
    released_ = false;
}

void LocalServer::release()
{
    const std::scoped_lock lock(mutex_);
    // holding_ stays set, as released_ alone lets requests through until the next hold().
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
        // Waits for release() even if hold() was never called. If the server was released earlier
        // and not held since, the rest follows at once.
        changed_.wait(lock, [this] { return released_; });
        return true;
    });
}

void LocalServer::warmUp()
{
    if (!test::warmUp(base_)) {
        // An exception from the constructor skips the destructor, and destroying a thread that is
        // not joined would end the process.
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
    // The warm-up request gets an empty reply and reaches neither the record nor the handler.
    if (warming_)
        return;
    // Recorded before the wait, so a test can see in requests() that a held request has arrived.
    requests_.append(request);
    changed_.wait(lock, [this] { return !holding_ || released_; });
    // Handlers run unlocked, so they can overlap on several workers and must guard what they
    // share.
    lock.unlock();
    handler_(request, response);
}

void orderJobs(httplib::Server& server, std::mutex& mutex)
{
    // The server owns the pool, but the mutex is only borrowed and must outlive it.
    server.new_task_queue = [&mutex] { return new OrderedPool(mutex); };
}

bool warmUp(const QString& base)
{
    // The client wants scheme, host and port alone, so a final slash is cut off.
    httplib::Client client((base.endsWith('/') ? base.chopped(1) : base).toStdString());
    client.enable_server_certificate_verification(false);
    // Any reply counts, even an error status; only a failed exchange gives false.
    return static_cast<bool>(client.Get("/", {{"Range", "bytes=0-0"}}));
}

QString authorityFile()
{
    return authority().folder.filePath("authority.pem");
}

QString authorityFolder()
{
    return authority().folder.filePath("hashed");
}

QString refusingUrl()
{
    // A privileged port that nothing uses, so no test running alongside can be given it.
    return QString("http://%1:1/").arg(kHost);
}

} // namespace test
