#include "comm/service/ZVAnchorRadioRequest.h"

#include "comm/json/DictionaryGetters.h"
#include "comm/request/QueryText.h"
#include "platform/ServiceSettings.h"

ZVAnchorRadioRequest::ZVAnchorRadioRequest(Completion completion, AnchorRadioReq param, std::optional<ZVCache> cache)
    : ZVRequest(std::move(completion), std::move(cache)), param_(std::move(param))
{}

std::optional<QString> ZVAnchorRadioRequest::buildURL() const
{
    const QMap<QString, QString> paths = {
        {"category_all", "api/fm/category/all?"},
        {"category_list", "api/fm/category/list?"},
        {"all_fmlist", "api/pc/fm/allFmList?"},
    };
    const QString path = paths.value(zv_stringValueForKey(param_.reqDict, "format"));
    if (path.isEmpty())
        return std::nullopt;

    QString query;
    if (param_.pn != 0 && param_.rn != 0)
        query = zv::formatQuery("pn=%1&rn=%2", param_.pn, param_.rn);
    for (const QString key : {"sort", "parentId"}) {
        if (const QString value = zv_stringValueForKey(param_.reqDict, key); !value.isEmpty())
            query += zv::formatQuery("&%1=%2", key, value);
    }
    return zv::serviceAddress("radio") + path + query + "&from=web";
}

void ZVAnchorRadioRequest::complete(OnCompleteParam result)
{
    result.persistentId = param_.persistentId;
    ZVRequest::complete(std::move(result));
}
