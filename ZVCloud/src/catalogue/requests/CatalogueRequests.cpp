#include "catalogue/requests/CatalogueRequests.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/coding/UrlCoding.h"
#include "comm/coding/XorScrambler.h"
#include "comm/request/QueryText.h"
#include "comm/request/RequestIdentity.h"
#include "platform/ServiceSettings.h"

namespace {

constexpr int kUsualSearchPage = 25;
constexpr int kRadioBatchSize = 5;

constexpr std::pair<OnlineItemType, const char*> kSearchFilters[] = {
    {OnlineItemType::Music, "music"},       {OnlineItemType::MV, "video"},
    {OnlineItemType::Songlist, "playlist"}, {OnlineItemType::Album, "album&presell=1"},
    {OnlineItemType::Artist, "artist"},
};

constexpr std::pair<DetailedType, const char*> kDetailWords[] = {
    {DetailedType::Album, "get_album_info"},
    {DetailedType::Artist, "get_artist_info"},
    {DetailedType::Songlist, "get_songlist_info2"},
};

/// Null when the table has no word for the kind.
template <class Table, class Kind>
const char* wordFor(const Table& table, Kind kind)
{
    for (const auto& [known, word] : table) {
        if (known == kind)
            return word;
    }
    return nullptr;
}

/// Who is searching; searches and suggestions both begin with it.
QString searcherQuery()
{
    const RequestIdentity& identity = RequestIdentity::shared();
    return zv::formatQuery("user=%1&idfa=&openudid=%2&uuid=%1&prod=%3&corp=zeva&source=%4&uid=%5&ver=%3&loginid=%6",
                           GetAppUserUuid(), GetAppSharedDeviceId(), GetAppProdTag(), GetAppInstallSource(),
                           identity.recommendId(), identity.userId());
}

} // namespace

std::optional<QString> SearchRequestClient::buildURL() const
{
    const char* filter = wordFor(kSearchFilters, param_.srhItemType);
    if (!filter)
        return std::nullopt;
    const int rows = countPerPage > 0 ? countPerPage : kUsualSearchPage;
    return zv::serviceAddress("search") + "r.s?" + searcherQuery() +
           zv::formatQuery("&client=kt&cluster=0&strategy=2012&ver=zezo&show_copyright_off=1&encoding=utf8"
                           "&rformat=json&mobi=1&vipver=1&pn=%1&rn=%2&all=%3&ft=%4",
                           param_.start / rows, rows, zv::Escaped{zv_urlEncode(param_.keyword)}, zv::Escaped{filter});
}

std::optional<QString> ZVSearchTipsRequestClient::buildURL() const
{
    return EncryptRequestQuery(searcherQuery() + "&type=tips&word=" + zv_urlEncode(param_.keyword) + "&encode=utf8");
}

std::optional<QString> ZVRadioRequest::buildURL() const
{
    const QString address = zv::serviceAddress("radio") + "newradio.nr?";
    if (param_.type != RadioRequestType::SongList)
        return address;
    const RequestIdentity& identity = RequestIdentity::shared();
    return address + zv::formatQuery("encode=utf8&type=4&uid=%1&login=0&ver=%2&fid=%3&size=%4&kid=%5&offset=%6"
                                     "&paytag=1&m=1&version=1",
                                     identity.userId(), GetAppProdTag(), param_.radioId, kRadioBatchSize,
                                     identity.recommendId(), param_.start);
}

std::optional<QString> ZVDetailedInfoRequest::buildURL() const
{
    const char* word = wordFor(kDetailWords, param_.detailedType);
    if (!word)
        return std::nullopt;
    return zv::serviceAddress("details") +
           zv::formatQuery("basedata.s?type=%1&prod=%2&id=%3", word, GetAppProdTag(), param_.persistentId);
}

std::optional<QString> ZVRecommendRequest::buildURL() const
{
    const QString query =
        zv::formatQuery("uid=%1&mac=%2&hd=%3&vmac=&ver=%4&src=%5&dev=%6", id_, GetAppUserUuid(),
                        zv::Escaped{GetAppMacAddress()}, GetAppProdTag(), GetAppInstallSource(), GetAppDeviceModel());
    const QByteArray veiled = XorEncodeToBase64(query.toUtf8(), zv::serviceKey("registration"));
    return zv::serviceAddress("registration") +
           zv::formatQuery("regsvr.auth?%1&%2", veiled.size(), zv::Escaped{veiled});
}
