#pragma once

#include "comm/session/ZVHQNRequestInputParam.h"
#include "comm/session/ZVHTTPURLResponse.h"
#include "comm/session/ZVMultipartFormData.h"
#include "platform/Callback.h"
#include "platform/http/Transport.h"

/// A running request: cancel(), pause() and resume(). A cancelled one does not complete.
using ZVURLSessionTask = zv::http::Transfer;

/// Sends single described requests, from any thread and without a limit on their number. Nothing is cached or retried.
class ZVHQNHttpManager {
public:
    using Param = ZVHQNRequestInputParam;
    using Completion = zv::Callback<ZVHTTPURLResponse>;
    /// Bytes completed, and their total (0 when unknown).
    using Progress = zv::Callback<qint64, qint64>;
    using Block = std::function<void(const ZVHTTPURLResponse&)>;
    /// The document is null unless the request succeeded and its reply parses.
    using JsonBlock = std::function<void(const QJsonDocument&, const ZVHTTPURLResponse&)>;

    static ZVURLSessionTask GET(Param param, Completion completion);
    static ZVURLSessionTask POST(Param param, Completion completion);

    /// A file that is at the path is replaced only by a whole download. The reply object is the path.
    static ZVURLSessionTask Download(Param param, const QString& downloadFilePath, Progress progress,
                                     Completion completion);
    /// Posts the file as the request's body.
    static ZVURLSessionTask Upload(Param param, const QString& filePath, Progress progress, Completion completion);
    static ZVURLSessionTask Upload(Param param, const QList<ZVMultipartFormData>& formData, Progress progress,
                                   Completion completion);
    /// A GET into memory, with progress.
    static ZVURLSessionTask DOWNLOAD(const QString& url, const QMap<QString, QString>& urlParameters,
                                     const zv::http::Headers& headParameters, Progress progress,
                                     zv::Callback<QByteArray> success, zv::Callback<zv::http::Error> failure);

    /// 0 when there is no such file.
    static qint64 fileSizeAtPath(const QString& path);

    // These complete on the main thread or on one private serial queue. The block has no owner, so it must hold what
    // it uses. A POST's body is sent exactly as given.
    static ZVURLSessionTask ex_GET(Param param, bool completionInMainThread, Block completion);
    static ZVURLSessionTask ex_POST(Param param, const QByteArray& body, bool completionInMainThread, Block completion);
    static ZVURLSessionTask ex_url_GET(const QString& url, bool completionInMainThread, Block completion);
    static ZVURLSessionTask ex_url_POST(const QString& url, const QByteArray& body, bool completionInMainThread,
                                        Block completion);
    static ZVURLSessionTask ex_json_GET(Param param, bool completionInMainThread, JsonBlock completion);
    static ZVURLSessionTask ex_json_POST(Param param, const QByteArray& body, bool completionInMainThread,
                                         JsonBlock completion);
    static ZVURLSessionTask ex_json_url_GET(const QString& url, bool completionInMainThread, JsonBlock completion);
    static ZVURLSessionTask ex_json_url_POST(const QString& url, const QByteArray& body, bool completionInMainThread,
                                             JsonBlock completion);
};
