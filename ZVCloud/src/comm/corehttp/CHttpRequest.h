#pragma once

#include "platform/http/Message.h"

#include <memory>

/// What a CHttpTask sends. It is read when the task starts.
class CHttpRequest {
public:
    static std::shared_ptr<CHttpRequest> Create(const QString& url, zv::http::Method method = zv::http::Method::Get);

    /// A POST without a body goes out as a GET.
    void SetPostData(const QByteArray& body) { request_.body = body; }
    /// One line of the form "Name: value". Uploads carry none.
    void AddHeader(const QByteArray& line);
    void SetUploadFile(const QString& path) { request_.uploadFile = path; }
    /// A longer reply fails before more of it arrives.
    void SetLargestReply(qint64 bytes) { request_.largestBody = bytes; }

private:
    friend class CHttpTask;

    zv::http::Request request_;
};
