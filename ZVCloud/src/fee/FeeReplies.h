#pragma once

#include "fee/FeeRecords.h"

#include <QJsonObject>

/// The replies of the paid-music service, as docs/protocol/pay.md describes them.
namespace zv::pay {

/// 0 for success, the service's code for a refusal, and `kNoReply` for anything that is not one of its replies.
[[nodiscard]] int errorCodeOf(const QJsonObject& reply);

/// Rows without a song id are left out.
[[nodiscard]] QList<ZVMusicFeeBoughtHistoryInfo> songsOf(const QJsonObject& reply);

[[nodiscard]] ZVUserRights rightsOf(const QJsonObject& reply);

} // namespace zv::pay
