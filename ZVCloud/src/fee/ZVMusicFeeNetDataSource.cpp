/*
 * Sends the forms of the paid-music service and turns its replies into typed results. Song queries
 * meet in querySongs, the queries for rights and configuration in queryVip, and both go through
 * post, which also sets the shared clock from the reply. The rows of a successful song query are
 * parsed and cached in the background before the target gets them.
 */
#include "fee/ZVMusicFeeNetDataSource.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/request/QueryText.h"
#include "comm/request/ReplyLimits.h"
#include "comm/request/RequestIdentity.h"
#include "dbmgr/ZVDBService/ZVDaoMusicFeeFlagService.h"
#include "fee/FeeReplies.h"
#include "fee/ZVMusicFeeConfig.h"
#include "platform/ServiceSettings.h"
#include "platform/http/Fetch.h"

#include <QJsonDocument>

namespace {

using SongsResult = ZVMusicFeeNetDataSource::SongsResult;

/// Short, because the listener waits behind a veil or a spinner, and cached flags will do meanwhile.
constexpr std::chrono::seconds kLongestSilence(8);

/// The fields with which every form begins.
QString formOf(qint64 userId, qint64 sessionId)
{
    return zv::formatQuery("uid=%1&sid=%2&ver=%3&src=%4&appuid=%5&user=%6", userId, sessionId, GetAppProdTag(),
                           GetAppInstallSource(), RequestIdentity::shared().recommendId(), GetAppUserUuid());
}

// Saves the rows under the user of the result, in one transaction. The first row that fails ends
// the loop, and the transaction is given false. All rows carry the same time, so they age
// together.
void cacheFlags(const SongsResult& result, qint64 now)
{
    auto& cache = zvsync::ZVDaoMusicFeeFlagService::GetInstance();
    const auto save = [&](const ZVMusicFeeBoughtHistoryInfo& row) {
        return cache.SaveFeeFlag({.rid = row.rid,
                                  .user = QString::number(result.userId),
                                  .bought = row.bought,
                                  .fee = row.payFlagNumber,
                                  .utm = now,
                                  .copyright = row.copyright,
                                  .fpay = row.fpay});
    };
    cache.Transaction([&] { return std::ranges::all_of(result.resultList, save); });
}

} // namespace

void ZVMusicFeeNetDataSource::startQueryMusicsIsBoughtOrFee(zv::Callback<SongsResult> target, qint64 userId,
                                                            qint64 sessionId, const QList<qint64>& ids)
{
    // With no ids there is nothing to ask, so this counts as a success with no rows and sends no
    // request.
    if (ids.isEmpty())
        return target({.errorcode = 0, .userId = userId, .resultList = {}});
    querySongs(std::move(target), userId,
               formOf(userId, sessionId) + "&op=bought&ptype=song&ids=" +
                   QString::fromLatin1(zv::joinNumbers({ids.constData(), static_cast<std::size_t>(ids.size())})));
}

void ZVMusicFeeNetDataSource::startQueryBoughtMusics(zv::Callback<SongsResult> target, qint64 userId, qint64 sessionId)
{
    querySongs(std::move(target), userId, formOf(userId, sessionId) + "&op=history&ptype=song");
}

void ZVMusicFeeNetDataSource::startQueryUserRights(zv::Callback<Reply> target, qint64 userId, qint64 sessionId)
{
    queryVip(std::move(target), "rights", formOf(userId, sessionId));
}

void ZVMusicFeeNetDataSource::startQueryVipConfig(zv::Callback<Reply> target)
{
    // The configuration belongs to no user, hence the two zeros.
    queryVip(std::move(target), "config", formOf(0, 0));
}

void ZVMusicFeeNetDataSource::querySongs(zv::Callback<SongsResult> target, qint64 userId, const QString& form)
{
    // The id travels with the request, so the rows are cached for the user who was asked about,
    // even if another has signed in since.
    post("music.pay", form, [target = std::move(target), userId](const QJsonObject& reply) {
        SongsResult result{.errorcode = zv::pay::errorCodeOf(reply), .userId = userId, .resultList = {}};
        // A failure keeps its error code and an empty list, and nothing is cached.
        if (!result.success())
            return target.callNow(result);
        // The time is read here, after post has taken over the one in this very reply, so the rows
        // are stamped by the corrected clock.
        zv::runInBackground(
            [target, result, reply, now = ZVMusicFeeConfig::shareConfig().currentTimeStamp()]() mutable {
                result.resultList = zv::pay::songsOf(reply);
                cacheFlags(result, now);
                target(result);
            });
    });
}

void ZVMusicFeeNetDataSource::queryVip(zv::Callback<Reply> target, const QString& operation, const QString& form)
{
    post("vip/v2/" + operation, form, [target = std::move(target)](const QJsonObject& reply) {
        // Any code other than 0 becomes an empty optional; the target learns that the query
        // failed, but not why.
        target.callNow(zv::pay::errorCodeOf(reply) == 0 ? Reply(reply) : std::nullopt);
    });
}

void ZVMusicFeeNetDataSource::post(const QString& path, const QString& form,
                                   std::function<void(const QJsonObject&)> done)
{
    const auto read = [done = std::move(done)](const zv::http::Reply& reply) {
        // A failed transfer and a body that is not a JSON object both end as an empty object, so
        // the callback below runs in either case.
        const QJsonObject object = reply.ok() ? QJsonDocument::fromJson(reply.body).object() : QJsonObject();
        // The clock is set even when the reply reports an error. A missing time reads as 0 and
        // leaves the offset alone.
        if (const qint64 time = object["time"].toInteger(); time > 0)
            ZVMusicFeeConfig::shareConfig().setServerTime(time);
        done(object);
    };
    zv::http::fetch({.url = zv::serviceAddress("pay") + path,
                     .method = zv::http::Method::Post,
                     .body = form.toUtf8(),
                     .silenceTimeout = kLongestSilence,
                     .largestBody = zv::limits::kAccountReply},
                    {this, read});
}
