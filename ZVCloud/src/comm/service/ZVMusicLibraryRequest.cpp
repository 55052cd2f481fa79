#include "comm/service/ZVMusicLibraryRequest.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/json/DictionaryGetters.h"
#include "comm/request/QueryText.h"
#include "comm/request/RequestIdentity.h"
#include "platform/ServiceSettings.h"

#include <QRegularExpression>

namespace {

using enum CatalogueKind;

enum class Server { Catalogue, MusicLibrary, Search, SubList, Recommendation, StaticContent, Mobile };

/// How one kind of page is asked for. Names in braces stand for the values of fill().
struct Form {
    CatalogueKind kind;
    Server server;
    const char* query;
};

// The service is used to every oddity here, from "&&hasad" to "longtitude".
constexpr Form kForms[] = {
    {Recommend, Server::MusicLibrary,
     "{user}&type=recommend&id={id}&sig={sig}&digest={digest}&hasmv=1&hasad=1&noautoplay=1&newcate=1&hasrecgd=1"
     "&loginUid={uid}{paging}"},
    {RecommendNew, Server::MusicLibrary,
     "{user}&type=recommend_new&id={id}&sig={sig}&digest={digest}&hasrecgd=1&loginUid={uid}&snu=1&apiv=2&ab=1&qd=1"
     "&net_type=WIFI&province=0&city=0&latitude=0&longtitude=0&isnew=2&remove_square=2&nui=2{paging}"},
    {RecommendSections, Server::Recommendation,
     "{user}&type=recommend_mcgxh&dailyrec=1&showFans=0&zh=1&operator=OTHER&id={id}&sig={sig}&digest={digest}&hasmv=1"
     "&hasad=1&noautoplay=1&newcate=1&hasrecgd=1&loginUid={uid}&snu=1&apiv=8&ab=1&qd=1&net_type=WIFI&province=0"
     "&city=0&latitude=0&longtitude=0&isnew=2&remove_square=2&nui=2{paging}"},
    {TagList, Server::StaticContent, "{user}&type=hot_taglist&digest={digest}{format}{paging}"},
    {TagSonglist, Server::StaticContent, "{user}&type=taglist&digest={digest}&id={id}{paging}"},
    {MusicLib, Server::MusicLibrary,
     "{device}&type=musiclib&hasring=1&pcv=v1&hasmv=1&hasinner=1&kset=pad&&hasad=1&isnew=2&newcate=1{paging}"},
    {SubList, Server::SubList,
     "{user}&type=sub_list&showtype=1&id={id}&digest={digest}&hasmv=1&hasinner=1&kset={kset}&hasad=1&isnew=2"
     "&newcate=1&hasrecgd=1&loginUid={uid}{ordinaryList}{paging}"},
    {ArtistMusic, Server::Search, "{device}&type=music_list&id={id}&key=artist&hasmv=1&hasinner=1&kset=pad{paging}"},
    {AlbumMusic, Server::Search,
     "{device}&type=music_list&id={id}&key=album&digest={digest}&hasmv=1&hasinner=1&kset=pad{paging}"},
    {ArtistAlbums, Server::Catalogue, "{device}&type=album_list&artist_id={id}&hasmv=1&hasinner=1&kset=pad{paging}"},
    {ArtistMv, Server::Search, "{user}&type=music_list&id={id}&key=mv&hasmv=1&hasinner=1&kset=pad{paging}"},
    {TraverseSonglists, Server::Catalogue,
     "{user}&type=get_traverse_tjgd&id={id}&sig={sig}&digest={digest}&hasmv=1&hasad=1&noautoplay=1&newcate=1"
     "&hasrecgd=1&loginUid={uid}&hsy=1&tjgdstartpos={start}&tjgdcnt={count}"},
    {Zone, Server::Catalogue,
     "{user}&type=get_qz_data&id={id}&sig={sig}&digest={digest}&data={data}&snu=1&chrcm=1&guidinfo=1{paging}"},
    {MoreSonglist, Server::MusicLibrary,
     "{user}&type=get_more_songlist&id={id}&sig={sig}&digest={digest}&data=&loginUid={uid}&snu=1&chrcm=1&guidinfo=1"
     "{paging}"},
    {MorePersonality, Server::Recommendation,
     "f=morvu&q=1234&type=rcm_keyword_playlist&uid={uid}&devid={devid}&platform=mc"},
    {DailyRecommend, Server::Mobile,
     "&type=rcm_discover&uid={uid}&devid={devid}&source={source}&version={version}&num=40&rid={sid}"},
};

constexpr Form kOtherKinds = {None, Server::Catalogue, "{paging}"};

QString fill(const QString& form, const MusicLibReqPara& param)
{
    using zv::guardQueryValue;
    const RequestIdentity& identity = RequestIdentity::shared();
    const QString format = zv_stringValueForKey(param.reqDict, "format");
    const bool isOrdinaryList = !param.libPath.contains("歌手") && !param.libPath.contains("电台");
    const QHash<QString, QString> values = {
        {"user", BuildAppUserQuery(guardQueryValue(identity.recommendId()))},
        {"device", BuildAppDeviceQuery()},
        {"source", guardQueryValue(GetAppInstallSource())},
        {"version", guardQueryValue(GetAppProdTag())},
        {"uid", guardQueryValue(identity.userId())},
        {"sid", guardQueryValue(identity.sessionId())},
        {"devid", guardQueryValue(identity.recommendId())},
        {"id", QString::number(param.persistentId)},
        {"sig", guardQueryValue(param.sig)},
        {"digest", guardQueryValue(param.digest)},
        {"kset", guardQueryValue(param.kset)},
        {"data", guardQueryValue(param.data)},
        {"start", QString::number(param.start)},
        {"count", QString::number(param.count)},
        {"paging", zv::formatQuery("&hsy=1&start=%1&count=%2", param.start, param.count)},
        {"format", format.isEmpty() ? QString() : zv::formatQuery("&format=%1", format)},
        {"ordinaryList", isOrdinaryList ? "&isg=1&vorn=2&fs=1&apiv=2" : ""},
    };

    // Cut at the braces, the form alternates between text and names.
    QString query;
    bool isName = false;
    for (const QString& piece : form.split(QRegularExpression("[{}]"))) {
        query += isName ? values.value(piece) : piece;
        isName = !isName;
    }
    return query;
}

std::optional<QString> addressOn(Server server, const QString& query)
{
    switch (server) {
    case Server::Catalogue:
        return EncryptRequestQuery(query, GetAppMobiUrl());
    case Server::MusicLibrary:
        return EncryptRequestQuery(query, GetAppMobiUrl2());
    case Server::Search:
        return EncryptRequestQuery(query, zv::serviceAddress("search") + "mobi.s?f=zeva&q=");
    case Server::SubList:
        return EncryptRequestQuery(query, zv::serviceAddress("sublists") + "mobi.s?f=zeva&q=");
    case Server::Recommendation:
        return zv::serviceAddress("recommendations") + "mgxh.s?" + query;
    case Server::StaticContent:
        return zv::serviceAddress("static") + "mobicase/taglist.jsp?" + query;
    case Server::Mobile:
        return zv::serviceAddress("mobile") + "mobi.s?f=web&q=12345" + query;
    }
    return std::nullopt;
}

} // namespace

ZVMusicLibraryRequest::ZVMusicLibraryRequest(Completion completion, MusicLibReqPara param, std::optional<ZVCache> cache)
    : ZVRequest(std::move(completion), std::move(cache)), param_(std::move(param))
{}

std::optional<QString> ZVMusicLibraryRequest::buildURL() const
{
    const auto* found = std::ranges::find(kForms, param_.type, &Form::kind);
    const Form& form = found == std::end(kForms) ? kOtherKinds : *found;
    return addressOn(form.server, fill(form.query, param_));
}

void ZVMusicLibraryRequest::complete(OnCompleteParam result)
{
    result.persistentId = param_.persistentId;
    ZVRequest::complete(std::move(result));
}
