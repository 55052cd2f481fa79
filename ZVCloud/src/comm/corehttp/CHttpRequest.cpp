#include "comm/corehttp/CHttpRequest.h"

std::shared_ptr<CHttpRequest> CHttpRequest::Create(const QString& url, zv::http::Method method)
{
    auto created = std::make_shared<CHttpRequest>();
    created->request_ = {.url = url, .method = method};
    return created;
}

void CHttpRequest::AddHeader(const QByteArray& line)
{
    if (const qsizetype colon = line.indexOf(':'); colon > 0)
        request_.headers.insert(line.first(colon), line.sliced(colon + 1).trimmed());
}
