#pragma once

#include <QString>

class CHttpTask;

namespace zvsync {

/// Hears a CHttpTask, always on that task's own thread, where it may block and may start further tasks. Answering
/// false cancels: nothing more is heard. Otherwise exactly one of OnHttpFail and OnHttpComplete comes last.
class ZVHttpDelegate {
public:
    virtual bool OnHttpBegin(CHttpTask&) { return true; }
    /// After each block of header fields, those of redirects included.
    virtual bool OnHttpHeaderEnd(CHttpTask&) { return true; }
    /// `contentLength` is 0 when the reply announces none.
    virtual bool OnHttpData(CHttpTask& task, const QByteArray& chunk, qint64 contentLength) = 0;
    virtual bool OnHttpSendData(CHttpTask&, const QByteArray& /*block*/, qint64 /*fileSize*/) { return true; }
    virtual void OnHttpFail(CHttpTask& task, const QString& errorText) = 0;
    /// The reply is whole, whatever its status: a 404 or a 500 ends here too.
    virtual void OnHttpComplete(CHttpTask& task) = 0;

protected:
    ~ZVHttpDelegate() = default;
};

} // namespace zvsync
