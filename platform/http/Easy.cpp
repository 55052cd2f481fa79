#include "platform/http/Easy.h"

#include <QFile>
#include <QFileInfo>

#include <libssh2.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace zv::http {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr char kUserAgent[] = "ZevaMusic";
constexpr char kLoopbackHosts[] = "localhost,127.0.0.1,::1";
constexpr long kMaxRedirects = 16;
constexpr long kDnsCacheSeconds = 86400;
constexpr long kReceiveBufferBytes = 128 * 1024;

/// Escapes only what no request line can hold; the service reads "+", "/" and "=" in a query as they stand.
QByteArray wireForm(const QString& url)
{
    QByteArray escaped;
    for (const char byte : url.trimmed().toUtf8()) {
        if (byte >= '!' && byte <= '~')
            escaped += byte;
        else
            escaped += '%' + QByteArray(1, byte).toHex().toUpper();
    }
    return escaped;
}

/// Trusted certificates that the environment names, as OpenSSL's own tools read them: a file, or a list of folders
/// parted by colons, each in place of the system's own. What cannot be read leaves the system's store, as for them.
/// GnuTLS, under libcurl, reads a single folder: the first of the list that can be read.
QByteArray trustFromEnvironment(const char* variable, bool isList)
{
    const QByteArray value = qgetenv(variable);
    const QByteArrayList paths = isList ? value.split(':') : QByteArrayList{value};
    const auto readable = std::ranges::find_if(paths, [](const QByteArray& path) {
        return !path.isEmpty() && QFileInfo(QFile::decodeName(path)).isReadable();
    });
    return readable == paths.end() ? QByteArray() : *readable;
}

} // namespace

void initialiseLibrary()
{
    static std::once_flag initialised;
    std::call_once(initialised, [] {
        // libcurl readies libssh2, and libssh2 readies all of OpenSSL's ciphers, for transfers over SSH that are never
        // made here: only http and https, whose TLS is GnuTLS's. Readied first without them, libssh2 leaves them be,
        // and 1.5 MB of OpenSSL is never touched.
        libssh2_init(LIBSSH2_INIT_NO_CRYPTO);
        curl_global_init(CURL_GLOBAL_ALL);
    });
}

CURL* Easy::newHandle()
{
    initialiseLibrary();
    return curl_easy_init();
}

Easy::Easy(const Request& request) : body_(request.body)
{
    set(CURLOPT_ERRORBUFFER, errorText_.data());
    set(CURLOPT_URL, wireForm(request.url).constData());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_USERAGENT, kUserAgent);
    if (request.acceptCompressed)
        set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (!request.username.isEmpty()) {
        set(CURLOPT_HTTPAUTH, CURLAUTH_ANY);
        set(CURLOPT_USERNAME, qUtf8Printable(request.username));
        set(CURLOPT_PASSWORD, qUtf8Printable(request.password));
    }
    setConnection(request);
    setHeaders(request.headers);

    if (!request.form.isEmpty()) {
        setForm(request.form);
    } else if (request.method == Method::Post && request.uploadFile.isEmpty()) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{body_.size()});
        set(CURLOPT_POSTFIELDS, body_.constData());
    }
}

void Easy::setConnection(const Request& request)
{
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, cancelling waits for a name look-up that may take a minute.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_DNS_CACHE_TIMEOUT, kDnsCacheSeconds);
    set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    // A byte now and then keeps the silence time-out away; the speed is what shows that a reply has stalled.
    if (request.silenceTimeout > std::chrono::milliseconds::zero() && request.slowestBytesPerSecond > 0) {
        set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.slowestBytesPerSecond));
        set(CURLOPT_LOW_SPEED_TIME,
            static_cast<long>(std::chrono::ceil<std::chrono::seconds>(request.silenceTimeout).count()));
    }
    // libcurl sends a request again when a reused connection dies under it, and a POST must not act twice.
    const bool posts = request.method == Method::Post || !request.uploadFile.isEmpty() || !request.form.isEmpty();
    set(CURLOPT_FRESH_CONNECT, long{posts || !request.reuseConnection});
    set(CURLOPT_FORBID_REUSE, long{posts || !request.reuseConnection});
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (const QByteArray file = trustFromEnvironment("SSL_CERT_FILE", false); !file.isEmpty())
        set(CURLOPT_CAINFO, file.constData());
    // GnuTLS reads every file of a folder at each connection (tens of milliseconds for the system's), where OpenSSL
    // looks certificates up in it by name. The system's folder holds the certificates of its bundle, which is read.
    const QByteArray folder = trustFromEnvironment("SSL_CERT_DIR", true);
    set(CURLOPT_CAPATH, folder.isEmpty() ? nullptr : folder.constData());

    if (request.proxy.isEmpty()) {
        // The desktop's proxy cannot reach this computer's loopback.
        const QString exempt = qEnvironmentVariable("no_proxy", qEnvironmentVariable("NO_PROXY"));
        set(CURLOPT_NOPROXY, qUtf8Printable(exempt == "*" ? exempt : exempt + ',' + kLoopbackHosts));
    } else {
        set(CURLOPT_PROXY, qUtf8Printable(request.proxy));
        set(CURLOPT_NOPROXY, "");
    }
}

void Easy::setHeaders(const Headers& headers)
{
    // An empty "Expect" stops libcurl from asking leave, and waiting for it, before a large body.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : headers.asKeyValueRange()) {
        // Simplifying removes line breaks, with which a value could add fields of its own.
        const QByteArray line = QByteArray(name + ": " + value).simplified();
        if (!headers_ || !curl_slist_append(headers_.get(), line.constData()))
            keepFirstFailure(CURLE_OUT_OF_MEMORY);
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
}

void Easy::setForm(const QList<FormPart>& parts)
{
    form_.reset(curl_mime_init(handle()));
    for (const FormPart& part : parts) {
        curl_mimepart* added = curl_mime_addpart(form_.get());
        keepFirstFailure(curl_mime_name(added, part.name.constData()));
        keepFirstFailure(part.filePath.isEmpty()
                             ? curl_mime_data(added, part.value.constData(), static_cast<size_t>(part.value.size()))
                             : curl_mime_filedata(added, QFile::encodeName(part.filePath).constData()));
        if (!part.mimeType.isEmpty())
            keepFirstFailure(curl_mime_type(added, part.mimeType.constData()));
    }
    set(CURLOPT_MIMEPOST, form_.get());
}

void Easy::keepFirstFailure(CURLcode result)
{
    if (setUpResult_ == CURLE_OK)
        setUpResult_ = result;
}

QString Easy::effectiveUrl() const
{
    const char* url = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &url);
    return QString::fromUtf8(url);
}

std::optional<Error> Easy::errorFor(CURLcode result) const
{
    if (result == CURLE_OK)
        return std::nullopt;
    const char* text = errorText_.front() ? errorText_.data() : curl_easy_strerror(result);
    return Error{codeFor(result), QString::fromUtf8(text)};
}

ErrorCode Easy::codeFor(CURLcode result) const
{
    switch (result) {
    case CURLE_URL_MALFORMAT:
        return kBadUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return kUnsupportedUrl;
    case CURLE_OPERATION_TIMEDOUT:
        return kTimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return kNotConnected;
    case CURLE_COULDNT_CONNECT: {
        long reason = 0;
        curl_easy_getinfo(handle(), CURLINFO_OS_ERRNO, &reason);
        return reason == ENETUNREACH || reason == ENETDOWN ? kNotConnected : kCannotConnect;
    }
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_HTTP2_STREAM:
        return kConnectionLost;
    case CURLE_TOO_MANY_REDIRECTS:
        return kTooManyRedirects;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
        return kBadResponse;
    case CURLE_READ_ERROR:
        return kCannotReadFile;
    case CURLE_SSL_CONNECT_ERROR:
        return kSecureConnectionFailed;
    case CURLE_PEER_FAILED_VERIFICATION:
        return kCertificateUntrusted;
    default:
        return kUnknown;
    }
}

} // namespace zv::http
