#pragma once

#include "comm/netrequest/ZVNetRequestBase.h"
#include "platform/Shared.h"

#include <QObject>

/// How many songs the signed-in user has played: the larger of the stored total and the service's, plus every play
/// since. Each change posts ZVPlayTotalChangeNotification. For the main thread.
class ZVPlayTotalMgr : public QObject {
public:
    static ZVPlayTotalMgr& shareIns() { return zv::shared<ZVPlayTotalMgr>(); }

    ZVPlayTotalMgr();

    /// 0 without a user.
    [[nodiscard]] qint64 currentUser_getPlayTotal() const { return userId_ > 0 ? total_ : 0; }
    /// Counts only once the service's total has arrived.
    void currentUser_increasePlayTotal();

private:
    void onUserLoginStateChanged();
    void switchToUser(qint64 userId);
    void getPlayTotalFromNetWorkWithUid(qint64 userId, qint64 sessionId);
    void takeServerTotal(qint64 count);

    qint64 userId_ = 0;
    qint64 total_ = 0;
    bool hasServerTotal_ = false;
    ZVNetRequestBase request_;
};
