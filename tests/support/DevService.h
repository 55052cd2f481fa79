#pragma once

#include "devservice/demo/Landmarks.h"
#include "devservice/frame/Fault.h"
#include "tests/support/Process.h"

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QTemporaryDir>

namespace test {

using devservice::Fault;
namespace landmark = devservice::landmark;

/// A request as the service saw it.
struct SeenRequest {
    QString method;
    QString path;                   ///< Without the leading slash.
    QString rawQuery;               ///< As it travelled.
    QString query;                  ///< Deciphered.
    QMap<QString, QString> params;  ///< The pairs of the deciphered query, unescaped.
    QMap<QString, QString> headers; ///< By lower-case name.
    QByteArray body;
};

/// A text message or mail that the service would have sent.
struct SentMessage {
    QString kind;
    QString to;
    QString text;
    QString code;
};

/// What a direct request to the service got.
struct DirectReply {
    int status = 0; ///< 0 when the exchange failed.
    QByteArray body;
    QMap<QString, QString> headers; ///< By lower-case name.
};

/// The real development service, in a process of its own on a free port and with empty state, for the life of this
/// object. Making one points every role of the client's service table at it, which restarts the client's shared
/// instances, so make it first. Its operations block briefly, and throw std::runtime_error when the service does not do
/// as told. A service that does not end with status 0 when it is stopped, or with this object, fails the test: a
/// sanitizer's report inside it shows that way.
class DevService {
public:
    /// Where the tunes it plays are kept: made once for all the tests of a build folder, which is quicker, or made
    /// afresh, as on a new computer.
    enum class Tunes { Shared, Fresh };

    explicit DevService(Tunes tunes = Tunes::Shared);
    ~DevService();
    DevService(const DevService&) = delete;
    DevService& operator=(const DevService&) = delete;

    /// The address of a path, which is written without its leading slash.
    [[nodiscard]] QString url(const QString& path = {}) const;
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] QString dataFolder() const { return data_.path(); }
    [[nodiscard]] QString cacheFolder() const { return cache_; }
    [[nodiscard]] qint64 processId() const { return process_->processId(); }
    /// What its process holds in memory now, in bytes.
    [[nodiscard]] qint64 residentBytes() const;

    /// The requests so far, oldest first, whose "path?deciphered query" contains `match`.
    [[nodiscard]] QList<SeenRequest> requests(const QString& match = {}) const;
    void clearRequests();
    /// As in `addFault({.match = "type=lyric", .kind = Fault::Kind::Cut, .times = 1})`.
    void addFault(const Fault& fault);
    /// Also lets held, stalled and slow requests go on.
    void clearFaults();
    [[nodiscard]] QList<SentMessage> outbox() const;
    /// The statistics lines received so far, decoded.
    [[nodiscard]] QStringList statistics() const;

    /// Ends the process, so that connections are refused, and fails the test if it did not leave cleanly.
    void stop();
    /// Ends it at once, as a crash would.
    void kill();
    /// Starts it again on the same port, with what it had stored. Requests and faults are forgotten.
    void start();
    void restart();

    /// Requests that bypass the client. `target` is a path with its query, or an address that the service gave out.
    [[nodiscard]] DirectReply get(const QString& target, const QMap<QString, QString>& headers = {}) const;
    DirectReply post(const QString& target, const QByteArray& body) const;

private:
    [[nodiscard]] DirectReply send(const char* method, QString target, const QByteArray& body,
                                   const QMap<QString, QString>& headers) const;
    QJsonArray control(const char* method, const QString& name, const QByteArray& body = {}) const;

    QTemporaryDir data_;
    std::optional<QTemporaryDir> ownCache_;
    QString cache_;
    std::optional<Process> process_;
    int port_ = 0;
};

} // namespace test
