/*
 * Runs the development service as a child process and talks to it over HTTP on loopback. start()
 * launches it, learns its port from the first line it prints and waits for a first answer; the
 * constructor then points the client at that address. Both the tests' direct requests and the
 * control calls, which read or change the service's records and faults, go through send(). The
 * port, data folder and cache folder stay with the object, so the service can be stopped or killed
 * and started again with what it had stored.
 */
#include "tests/support/DevService.h"

#include "tests/support/Home.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrl>

#include <gtest/gtest.h>
#include <httplib.h>

namespace test {
namespace {

/// Long enough for a tune to be encoded on a busy machine.
constexpr time_t kReadSeconds = 120;
constexpr int kOk = 200;

// A value that is no object gives an empty map, and a member that is no string gives an empty
// string.
QMap<QString, QString> toMap(const QJsonValue& value)
{
    QMap<QString, QString> map;
    const QJsonObject object = value.toObject();
    for (const QString& key : object.keys())
        map.insert(key, object[key].toString());
    return map;
}

} // namespace

DevService::DevService(Tunes tunes)
{
    if (tunes == Tunes::Fresh)
        cache_ = ownCache_.emplace().path();
    else
        cache_ = builtProgram("../devservice-cache");
    // The port is known only after start(), so url() cannot be used before it.
    start();
    useService(url());
}

DevService::~DevService()
{
    stop();
}

QString DevService::url(const QString& path) const
{
    return QString("http://127.0.0.1:%1/").arg(port_) + path;
}

void DevService::start()
{
    // Starting a service that still runs replaces it, and checks how the old one ended.
    stop();
    // It quits at once when it is stopped, leaving its threads where they are: a worker that has finished and is not
    // yet joined is no leak there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TSAN_OPTIONS", environment.value("TSAN_OPTIONS") + " report_thread_leaks=0");
    // On the first start port_ is 0, which leaves the choice to the service. Later starts pass the
    // port learnt then, so addresses given out earlier still hold.
    process_.emplace(builtProgram("zeva-devservice"),
                     QStringList{"--port", QString::number(port_), "--data", data_.path(), "--cache", cache_}, false,
                     environment);
    port_ = QUrl(QString::fromUtf8(process_->awaitLine()).trimmed().section(' ', -1)).port();
    if (port_ <= 0)
        throw std::runtime_error("zeva-devservice did not start; has it been built?");
    // It has sown its seeds by the time it answers, so the test may look at its data folder.
    control("GET", "requests");
}

qint64 DevService::residentBytes() const
{
    QFile status(QString("/proc/%1/status").arg(process_->processId()));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the status of zeva-devservice");
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel writes the size in units of 1024 bytes: "VmRSS:    2048 kB" is cut to "2048
        // kB", then to 2048, and returned as 2097152.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    throw std::runtime_error("the status of zeva-devservice has no resident size");
}

void DevService::stop()
{
    // Makes a second stop, or the destructor after kill(), do nothing.
    if (!process_)
        return;
    if (!process_->stop()) {
        // Records the failure without leaving the method, so the process is still cleared and the
        // object can be started again.
        ADD_FAILURE() << "zeva-devservice "
                      << (process_->exitStatus() == QProcess::CrashExit
                              ? "was ended by a signal"
                              : "ended with status " + std::to_string(process_->exitCode()));
    }
    process_.reset();
}

void DevService::kill()
{
    // Needs a running service. Its exit status is not looked at, since a killed process cannot end
    // cleanly, and clearing process_ keeps a later stop() from judging it.
    process_->kill();
    process_->waitForFinished();
    process_.reset();
}

void DevService::restart()
{
    stop();
    start();
}

QList<SeenRequest> DevService::requests(const QString& match) const
{
    QList<SeenRequest> seen;
    for (const QJsonValue entry : control("GET", "requests")) {
        // The question mark is there even when the query is empty, so a match such as "songs?" can
        // pin the end of a path. An empty match takes every request.
        if (!(entry["path"].toString() + '?' + entry["query"].toString()).contains(match))
            continue;
        seen.append({entry["method"].toString(), entry["path"].toString(), entry["rawQuery"].toString(),
                     entry["query"].toString(), toMap(entry["params"]), toMap(entry["headers"]),
                     QByteArray::fromBase64(entry["bodyBase64"].toString().toLatin1())});
    }
    return seen;
}

void DevService::clearRequests()
{
    control("DELETE", "requests");
}

void DevService::addFault(const Fault& fault)
{
    control("POST", "faults", QJsonDocument(fault.toJson()).toJson());
}

void DevService::clearFaults()
{
    control("DELETE", "faults");
}

QList<SentMessage> DevService::outbox() const
{
    QList<SentMessage> sent;
    for (const QJsonValue entry : control("GET", "outbox"))
        sent.append(
            {entry["kind"].toString(), entry["to"].toString(), entry["text"].toString(), entry["code"].toString()});
    return sent;
}

QStringList DevService::statistics() const
{
    QStringList lines;
    for (const QJsonValue entry : control("GET", "statistics"))
        lines.append(entry["line"].toString());
    return lines;
}

DirectReply DevService::get(const QString& target, const QMap<QString, QString>& headers) const
{
    return send("GET", target, {}, headers);
}

DirectReply DevService::post(const QString& target, const QByteArray& body) const
{
    return send("POST", target, body, {{"Content-Type", "application/x-www-form-urlencoded"}});
}

DirectReply DevService::send(const char* method, QString target, const QByteArray& body,
                             const QMap<QString, QString>& headers) const
{
    if (target.startsWith(url()))
        target.remove(0, url().size());
    httplib::Request request;
    request.method = method;
    request.path = '/' + target.toStdString();
    request.body = body.toStdString();
    for (const auto& [name, value] : headers.asKeyValueRange())
        request.set_header(name.toStdString(), value.toStdString());

    httplib::Client client("127.0.0.1", port_);
    // The target is sent as it was written; encoding it again would change escapes that it already
    // holds.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(kReadSeconds);
    const httplib::Result result = client.send(request);
    // With no answer at all the status stays 0. Tests see that in the reply of get() and post(),
    // while control() throws for it as for every status but 200.
    if (!result)
        return {};

    DirectReply reply{result->status, QByteArray::fromStdString(result->body), {}};
    // Names are lowered so that lookups need not know how the service spells them. Of several
    // headers with one name, only the last is kept.
    for (const auto& [name, value] : result->headers)
        reply.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    return reply;
}

QJsonArray DevService::control(const char* method, const QString& name, const QByteArray& body) const
{
    const DirectReply reply = send(method, "_control/" + name, body, {});
    if (reply.status != kOk)
        throw std::runtime_error("zeva-devservice did not answer _control/" + name.toStdString());
    return QJsonDocument::fromJson(reply.body).array();
}

} // namespace test
