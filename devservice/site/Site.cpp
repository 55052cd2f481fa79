#include "devservice/site/Site.h"

#include "devservice/accounts/Accounts.h"
#include "devservice/demo/Catalogue.h"

namespace devservice {
namespace {

constexpr std::pair<const char*, const char*> kMicroblogs[] = {
    {"share/sina/", "分享到新浪微博"},
    {"share/tencent/", "分享到腾讯微博"},
};

Reply textPage(const QString& title, const QString& text)
{
    return standInPage(title.toHtmlEscaped(), "<p>" + text.toHtmlEscaped() + "</p>");
}

template <typename Record>
Reply sharedPage(const Shelf<Record>& shelf, qint64 id, const QString& kind)
{
    const Record* record = shelf.find(id);
    return record ? textPage(record->title, "正式服务会在这里播放分享的" + kind + "。") : Reply::notFound();
}

Reply frontPage(const Request& request)
{
    if (request.query.has("albumid"))
        return sharedPage(demoCatalogue().albums, request.query.number("albumid"), "专辑");
    if (request.query.has("pid"))
        return sharedPage(demoCatalogue().songLists, request.query.number("pid"), "歌单");
    return Reply::text("Zeva音乐 development service");
}

} // namespace

void addSite(Service& service)
{
    Router& router = service.router;
    router.add("", frontPage);
    router.add("yinyue/", [](const Request& request) {
        return sharedPage(demoCatalogue().songs, request.path.section('/', -1).toLongLong(), "单曲");
    });
    for (const auto& [path, title] : kMicroblogs)
        router.add(path,
                   [title = title](const Request& request) { return textPage(title, request.query.text("text")); });
    for (const char* path : {"app/", "down/index"})
        router.add(path, [](const Request&) { return textPage("下载Zeva音乐", "正式服务会在这里提供客户端。"); });
}

} // namespace devservice
