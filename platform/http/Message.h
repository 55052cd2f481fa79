#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <optional>

namespace zv::http {

/// Codes of Error::code. A reply that is refused for its status carries that (positive) status instead.
enum ErrorCode : int {
    kUnknown = -1,
    kCancelled = -999,
    kBadUrl = -1000,
    kTimedOut = -1001,
    kUnsupportedUrl = -1002,
    kCannotConnect = -1004,
    kConnectionLost = -1005,
    kTooManyRedirects = -1007,
    kNotConnected = -1009,
    kBadResponse = -1011,
    kCannotReadFile = -1100,
    kTooLarge = -1103,
    kSecureConnectionFailed = -1200,
    kCertificateUntrusted = -1202,
    kCannotWriteFile = -3003,
};

/// Why a request failed.
struct Error {
    int code = kUnknown;
    QString description = {};
    QString domain = QStringLiteral("url");

    /// True when the service could not be reached at all, which listeners are told as "no network".
    bool isOffline() const { return code == kCannotConnect || code == kNotConnected; }
};

using Headers = QMap<QByteArray, QByteArray>;

enum class Method { Get = 0, Post = 1 };

/// One part of a multipart form: the file at `filePath` when that is set, else the text `value`.
struct FormPart {
    QByteArray name;
    QByteArray value = {};
    QString filePath = {};
    QByteArray mimeType = {};
};

/// A reply is kept whole in memory until it is read, so one that a service sends wrong or on purpose could exhaust it.
/// Readers that expect more or less say so in Request::largestBody.
constexpr qint64 kLargestBodyByDefault = qint64(1) << 20;

/// Slower than this for a whole silence time-out, a transfer counts as silent: a reply that trickles a byte at a time
/// would otherwise keep its page waiting for hours. Far below the slowest network that can play a song.
constexpr qint64 kSlowestBytesPerSecond = 64;

/// What to send. Redirects are followed, peers are verified, and no cookies are kept.
struct Request {
    /// http or https. Sent as it stands, except that blanks, control and non-ASCII bytes are percent-escaped.
    QString url;
    Method method = Method::Get;
    /// The body of a POST, labelled as a form unless `headers` names a content type.
    QByteArray body = {};
    /// When set, the request is a POST of this file.
    QString uploadFile = {};
    /// When not empty, the request is a multipart POST.
    QList<FormPart> form = {};
    Headers headers = {};
    /// The longest time in which no byte moves, or in which fewer than `slowestBytesPerSecond` do; zero waits for
    /// ever. There is no limit on the total time.
    std::chrono::milliseconds silenceTimeout = std::chrono::seconds(15);
    qint64 slowestBytesPerSecond = kSlowestBytesPerSecond;
    /// The most body bytes taken, once inflated; a longer reply ends with kTooLarge before more arrives. Zero takes
    /// any length, for bodies that the listener writes away rather than keeps.
    qint64 largestBody = kLargestBodyByDefault;
    /// Zero leaves connecting to `silenceTimeout`.
    std::chrono::milliseconds connectTimeout = {};
    /// "host:port" of an HTTP proxy, or empty for the desktop's own.
    QString proxy = {};
    /// Offered only when the server asks for them.
    QString username = {};
    QString password = {};
    /// Compressed replies are asked for and inflated on the way.
    bool acceptCompressed = true;
    bool reuseConnection = true;
};

/// The status line and header fields of a reply.
struct Head {
    int status = 0;
    /// The number of body bytes that will arrive; 0 when unknown.
    qint64 contentLength = 0;
    /// The address that answered, after redirects.
    QString url;
    /// Names are in lower case.
    Headers headers;

    bool isSuccess() const { return status / 100 == 2; }

    /// The status as an error, unless it is one of success.
    std::optional<Error> refusal() const
    {
        return isSuccess() ? std::nullopt : std::optional(Error{status, "HTTP status " + QString::number(status)});
    }
};

/// A whole reply.
struct Reply {
    Head head;
    QByteArray body;
    /// Set when the transfer failed or its status is not 2xx.
    std::optional<Error> error;

    bool ok() const { return !error; }
};

/// The address up to its query. Queries carry session ids, so only this much may be logged.
inline QString withoutQuery(const QString& url)
{
    return url.section('?', 0, 0);
}

} // namespace zv::http
