#pragma once

#include <QList>
#include <QString>

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace test {

/// A small HTTP server on a free loopback port, for replies that the development service would never give.
/// One handler answers every GET and POST, on the server's threads. "Range" is left to the handler.
class LocalServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// SelfSigned is trusted by nobody; Certified is signed by the test authority, which a test may choose to trust.
    enum class Security { Plain, SelfSigned, Certified };

    explicit LocalServer(Handler handler, Security security = Security::Plain);
    /// Answers everything with 200 and this body.
    explicit LocalServer(const QByteArray& body);
    ~LocalServer();

    /// The address of a path, which is written without its leading slash.
    QString url(const QString& path = {}) const { return base_ + path; }

    /// The requests that have arrived, oldest first. `target` holds the path and query as they travelled.
    QList<httplib::Request> requests() const;

    /// From now on requests are recorded, but wait for release() before the handler sees them.
    void hold();
    void release();

    /// For a handler: promises the whole body and sends its first `sent` bytes. The connection is then cut.
    static void cutShort(httplib::Response& response, const QByteArray& body, qsizetype sent);
    /// The same, but the rest follows once the server is released; until then, the first part is all that is sent.
    void stallMidway(httplib::Response& response, const QByteArray& body, qsizetype sent);

private:
    /// See warmUp(const QString&).
    void warmUp();
    void serve(const httplib::Request& request, httplib::Response& response);

    Handler handler_;
    std::unique_ptr<httplib::Server> server_;
    QString base_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    QList<httplib::Request> requests_;
    bool holding_ = false;
    bool released_ = false;
    bool warming_ = true;
    std::thread thread_;
};

/// The library builds some tables at their first use, behind a guard that ThreadSanitizer cannot see inside it, so the
/// threads that read them later would seem to race with the one that built them. A test server is warmed up in two
/// steps, so that they are built before the threads that run the tests' requests are handed any:
/// - before it listens, orderJobs() has its threads handed each request under `mutex`, which its handlers take first;
/// - once it listens, warmUp() sends it a first request, ranged like a download's, which the handler leaves unanswered.
void orderJobs(httplib::Server& server, std::mutex& mutex);
/// False when the server at `base` does not answer.
[[nodiscard]] bool warmUp(const QString& base);

/// The test authority's certificate, in a file and in a folder of the kind that OpenSSL looks up by name hash.
QString authorityFile();
QString authorityFolder();

/// An address on loopback that refuses connections.
QString refusingUrl();

} // namespace test
