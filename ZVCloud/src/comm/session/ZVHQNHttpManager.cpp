#include "comm/session/ZVHQNHttpManager.h"

#include "comm/cipher/QueryCipher.h"
#include "comm/coding/UrlCoding.h"
#include "comm/json/ZVCJSON.h"
#include "comm/network/CarrierProxy.h"
#include "comm/text/UrlHelpers.h"
#include "platform/SerialQueue.h"
#include "platform/Shared.h"
#include "platform/http/Fetch.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QSaveFile>

namespace http = zv::http;

namespace {

using Param = ZVHQNHttpManager::Param;
using Block = ZVHQNHttpManager::Block;
using Progress = ZVHQNHttpManager::Progress;

/// Where the completions run that do not want the main thread.
struct CompletionQueue {
    void shutDown() { queue.drain(); }

    zv::SerialQueue queue{"ex_default_completion_queue_" + QByteArray::number(QCoreApplication::applicationPid())};
};

/// Converts the description's address, and makes the request that every kind starts from.
http::Request requestFor(Param& param, const http::Headers& headers = {})
{
    param.convertURL();
    http::Request request{.url = param.url, .headers = headers, .silenceTimeout = param.timeoutInterval};
    ApplyCarrierProxy(request);
    return request;
}

QJsonDocument parseJson(const QByteArray& text)
{
    const QJsonValue value = objectFromDataByZVCJSON(text);
    if (value.isArray())
        return QJsonDocument(value.toArray());
    return value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument();
}

decltype(ZVHTTPURLResponse::responseObject) decode(QByteArray body, const Param& param)
{
    if (param.response_format == Param::ResponseFormat::Data)
        return body;
    if (param.crypto_default_mode & CipherMode::EncipherReply)
        body = DesDecryptFromBase64(param.crypto_ret_decode_key, body).value_or(QByteArray());
    if (param.response_format == Param::ResponseFormat::Text)
        return QString::fromUtf8(body);
    if (QJsonDocument json = parseJson(body); !json.isNull())
        return json;
    return {};
}

ZVHTTPURLResponse responseTo(const http::Reply& reply, const Param& param)
{
    return {.error = reply.error,
            .url = reply.head.url,
            .status_code = reply.head.status,
            .allHeaderFields = reply.head.headers,
            .customData = param.customData};
}

enum class Head { Kept, Dropped };

/// `deliver` runs on the transport's thread.
ZVURLSessionTask send(http::Request request, Param param, Block deliver, Progress progress = {}, Head head = Head::Kept)
{
    const auto respond = [param = std::move(param), deliver = std::move(deliver), head](const http::Reply& reply) {
        ZVHTTPURLResponse response =
            head == Head::Kept ? responseTo(reply, param) : responseTo({.error = reply.error}, param);
        if (reply.ok())
            response.responseObject = decode(reply.body, param);
        deliver(response);
    };
    return http::fetchThen(std::move(request), respond, std::move(progress));
}

ZVURLSessionTask get(Param param, Block deliver)
{
    http::Request request = requestFor(param);
    request.url = URLStringByAppendingQueryString(request.url, encodeURLParams(param.params));
    // A GET answers its reply and its error; the head, with the status, is not part of its response.
    return send(std::move(request), std::move(param), std::move(deliver), {}, Head::Dropped);
}

ZVURLSessionTask post(Param param, const QByteArray& body, Block deliver)
{
    http::Request request = requestFor(param);
    request.method = http::Method::Post;
    request.body = body;
    return send(std::move(request), std::move(param), std::move(deliver));
}

Block hoppingTo(bool mainThread, Block completion)
{
    zv::SerialQueue* queue = mainThread ? nullptr : &zv::shared<CompletionQueue>().queue;
    return [queue, completion = std::move(completion)](const ZVHTTPURLResponse& response) {
        // A cancelled request does not complete; that goes for those which quitting cancels too.
        if (!completion || (response.error && response.error->code == http::kCancelled))
            return;
        const auto job = [completion, response] { completion(response); };
        if (queue)
            queue->post(job);
        else
            zv::postToMain(job);
    };
}

Block parsingJson(ZVHQNHttpManager::JsonBlock completion)
{
    return [completion = std::move(completion)](const ZVHTTPURLResponse& response) {
        completion(parseJson(response.data()), response);
    };
}

/// A download on its way into a temporary file beside its target.
class FileDownload {
public:
    FileDownload(const QString& path, Param param) : file_(path), param_(std::move(param)) {}

    bool begin(const http::Head& head)
    {
        reply_.head = head;
        reply_.error = head.refusal();
        return reply_.ok() && wrote(file_.open(QIODevice::WriteOnly));
    }

    bool write(const QByteArray& chunk, const Progress& progress)
    {
        if (!wrote(file_.write(chunk) == chunk.size()))
            return false;
        progress(file_.pos(), reply_.head.contentLength);
        return true;
    }

    ZVHTTPURLResponse finish(const std::optional<http::Error>& error)
    {
        if (reply_.ok())
            reply_.error = error;
        if (!reply_.ok())
            file_.cancelWriting();
        // Committing after a cancel only removes the temporary file.
        if (const bool committed = file_.isOpen() && file_.commit(); reply_.ok())
            wrote(committed);

        ZVHTTPURLResponse response = responseTo(reply_, param_);
        if (reply_.ok())
            response.responseObject = file_.fileName();
        return response;
    }

private:
    bool wrote(bool succeeded)
    {
        if (!succeeded)
            reply_.error = http::Error{http::kCannotWriteFile, file_.errorString()};
        return succeeded;
    }

    QSaveFile file_;
    Param param_;
    http::Reply reply_;
};

} // namespace

ZVURLSessionTask ZVHQNHttpManager::GET(Param param, Completion completion)
{
    return get(std::move(param), std::move(completion));
}

ZVURLSessionTask ZVHQNHttpManager::POST(Param param, Completion completion)
{
    const QByteArray form = encodeURLParams(param.params).toUtf8();
    return post(std::move(param), form, std::move(completion));
}

ZVURLSessionTask ZVHQNHttpManager::Download(Param param, const QString& downloadFilePath, Progress progress,
                                            Completion completion)
{
    http::Request request = requestFor(param, param.allHTTPHeaderFields);
    request.largestBody = 0; // written to the file as it arrives
    const auto download = std::make_shared<FileDownload>(downloadFilePath, std::move(param));
    http::Listener listener;
    listener.onHead = [download](const http::Head& head) { return download->begin(head); };
    listener.onData = [download, progress](const QByteArray& chunk) { return download->write(chunk, progress); };
    listener.onEnd = [download, completion](const std::optional<http::Error>& error) {
        zv::runInBackground([=] { completion(download->finish(error)); });
    };
    return http::Transport::shared().start(std::move(request), std::move(listener));
}

ZVURLSessionTask ZVHQNHttpManager::Upload(Param param, const QString& filePath, Progress progress,
                                          Completion completion)
{
    http::Request request = requestFor(param, param.allHTTPHeaderFields);
    request.method = http::Method::Post;
    request.uploadFile = filePath;
    return send(std::move(request), std::move(param), std::move(completion), std::move(progress));
}

ZVURLSessionTask ZVHQNHttpManager::Upload(Param param, const QList<ZVMultipartFormData>& formData, Progress progress,
                                          Completion completion)
{
    http::Request request = requestFor(param);
    request.method = http::Method::Post;
    for (const auto& [name, value] : param.params.asKeyValueRange())
        request.form.append({.name = name.toUtf8(), .value = value.toUtf8()});
    // A file part is labelled by its file, as a session client does; the description's media type is not sent.
    const QMimeDatabase types;
    for (const ZVMultipartFormData& file : formData) {
        const QString type = types.mimeTypeForFile(file.filePath, QMimeDatabase::MatchExtension).name();
        request.form.append({.name = file.keyOfFile.toUtf8(), .filePath = file.filePath, .mimeType = type.toUtf8()});
    }
    return send(std::move(request), std::move(param), std::move(completion), std::move(progress));
}

ZVURLSessionTask ZVHQNHttpManager::DOWNLOAD(const QString& url, const QMap<QString, QString>& urlParameters,
                                            const http::Headers& headParameters, Progress progress,
                                            zv::Callback<QByteArray> success, zv::Callback<http::Error> failure)
{
    Param param{.url = URLStringByAppendingQueryString(url, encodeURLParams(urlParameters))};
    const auto deliver = [success, failure](const http::Reply& reply) {
        if (reply.ok())
            success(reply.body);
        else
            failure(*reply.error);
    };
    return http::fetchThen(requestFor(param, headParameters), deliver, std::move(progress));
}

qint64 ZVHQNHttpManager::fileSizeAtPath(const QString& path)
{
    return QFileInfo(path).size();
}

ZVURLSessionTask ZVHQNHttpManager::ex_GET(Param param, bool completionInMainThread, Block completion)
{
    return get(std::move(param), hoppingTo(completionInMainThread, std::move(completion)));
}

ZVURLSessionTask ZVHQNHttpManager::ex_POST(Param param, const QByteArray& body, bool completionInMainThread,
                                           Block completion)
{
    return post(std::move(param), body, hoppingTo(completionInMainThread, std::move(completion)));
}

ZVURLSessionTask ZVHQNHttpManager::ex_url_GET(const QString& url, bool completionInMainThread, Block completion)
{
    return ex_GET({.url = url}, completionInMainThread, std::move(completion));
}

ZVURLSessionTask ZVHQNHttpManager::ex_url_POST(const QString& url, const QByteArray& body, bool completionInMainThread,
                                               Block completion)
{
    return ex_POST({.url = url}, body, completionInMainThread, std::move(completion));
}

ZVURLSessionTask ZVHQNHttpManager::ex_json_GET(Param param, bool completionInMainThread, JsonBlock completion)
{
    return ex_GET(std::move(param), completionInMainThread, parsingJson(std::move(completion)));
}

ZVURLSessionTask ZVHQNHttpManager::ex_json_POST(Param param, const QByteArray& body, bool completionInMainThread,
                                                JsonBlock completion)
{
    return ex_POST(std::move(param), body, completionInMainThread, parsingJson(std::move(completion)));
}

ZVURLSessionTask ZVHQNHttpManager::ex_json_url_GET(const QString& url, bool completionInMainThread,
                                                   JsonBlock completion)
{
    return ex_json_GET({.url = url}, completionInMainThread, std::move(completion));
}

ZVURLSessionTask ZVHQNHttpManager::ex_json_url_POST(const QString& url, const QByteArray& body,
                                                    bool completionInMainThread, JsonBlock completion)
{
    return ex_json_POST({.url = url}, body, completionInMainThread, std::move(completion));
}
