#pragma once

#include "fee/FeeRecords.h"
#include "platform/Callback.h"
#include "platform/Shared.h"

#include <optional>

/// The requests to the paid-music service. Each answers exactly once, whatever goes wrong.
class ZVMusicFeeNetDataSource {
public:
    using SongsResult = ZVMFNetDS_querySongIsboughtOrfeeResult;

    static ZVMusicFeeNetDataSource& shareIns() { return zv::shared<ZVMusicFeeNetDataSource>(); }

    /// Asks for the flags of these songs, and whether the user (0 and 0 for nobody) has bought them. The rows are in
    /// the fee-flag cache by the time the target hears of them.
    void startQueryMusicsIsBoughtOrFee(zv::Callback<SongsResult> target, qint64 userId, qint64 sessionId,
                                       const QList<qint64>& ids);

    /// Every song that the user has bought, the latest first.
    void startQueryBoughtMusics(zv::Callback<SongsResult> target, qint64 userId, qint64 sessionId);

    void startQueryUserRights(zv::Callback<std::optional<ZVUserRights>> target, qint64 userId, qint64 sessionId);
};
