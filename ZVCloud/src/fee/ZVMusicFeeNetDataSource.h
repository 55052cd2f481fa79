#pragma once

#include "fee/FeeRecords.h"
#include "platform/Callback.h"
#include "platform/Shared.h"

#include <QJsonObject>

#include <optional>

/// The requests to the paid-music service. Each answers exactly once, whatever goes wrong. For the main thread.
class ZVMusicFeeNetDataSource : public QObject {
public:
    using SongsResult = ZVMFNetDS_querySongIsboughtOrfeeResult;
    /// Nothing unless the service has answered with success.
    using Reply = std::optional<QJsonObject>;

    static ZVMusicFeeNetDataSource& shareIns() { return zv::shared<ZVMusicFeeNetDataSource>(); }

    /// Asks for the flags of these songs, and whether the user (0 and 0 for nobody) has bought them. The rows are in
    /// the fee-flag cache by the time the target hears of them.
    void startQueryMusicsIsBoughtOrFee(zv::Callback<SongsResult> target, qint64 userId, qint64 sessionId,
                                       const QList<qint64>& ids);

    /// Every song that the user has bought, the latest first. These rows are cached too.
    void startQueryBoughtMusics(zv::Callback<SongsResult> target, qint64 userId, qint64 sessionId);

    void startQueryUserRights(zv::Callback<Reply> target, qint64 userId, qint64 sessionId);
    void startQueryVipConfig(zv::Callback<Reply> target);

private:
    void querySongs(zv::Callback<SongsResult> target, qint64 userId, const QString& form);
    void queryVip(zv::Callback<Reply> target, const QString& operation, const QString& form);
    /// `done` gets an empty object when there is no readable reply.
    void post(const QString& path, const QString& form, std::function<void(const QJsonObject&)> done);
};
