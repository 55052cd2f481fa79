#pragma once

#include "comm/thread/ZVMessageCenterObserves.h"
#include "platform/Callback.h"
#include "platform/Shared.h"
#include "platform/Timer.h"
#include "sync/sheets/ZVSongSheetInfo.h"

#include <list>

class ZVSongSheetorRequest;

/// A collect or uncollect under way.
struct ZVCollectSheetorOperTask {
    /// Hears 0 for success, -1 for failure.
    zv::Callback<int> block;
};
using CollectTaskPtr = std::shared_ptr<ZVCollectSheetorOperTask>;

/// The song sheets that the signed-in user has collected, stored so that they show offline too and fetched again
/// after every change of the user's status. Create it before anybody signs in. For the main thread.
class ZVCollectSheetorMgr : public QObject, public ZVMessageCenterObserves {
public:
    enum class Event { UserChanged = 0, Loaded = 1, Collected = 2, Uncollected = 3 };
    /// The sheet is empty for the first two events.
    using Observer = std::function<void(Event event, const ZVSongSheetInfo& sheet)>;

    static ZVCollectSheetorMgr& shareIns() { return zv::shared<ZVCollectSheetorMgr>(); }

    ZVCollectSheetorMgr();
    ~ZVCollectSheetorMgr() override;

    /// Registers for all four events, until the owner dies.
    void observe(QObject* owner, const Observer& observer);

    [[nodiscard]] bool isCollectedForSheetId(qint64 sheetId) const;
    /// In the order stored; empty when nobody is signed in.
    [[nodiscard]] QList<ZVSongSheetInfo> loadCollectedSheetlist() const;

    /// The observers hear of a success before the block does. Null, and -1, without a sheet id or a user.
    CollectTaskPtr collectSheet(const ZVSongSheetInfo& sheet, bool collect, zv::Callback<int> block);
    /// The operation goes on, but its block is not called. Null is harmless.
    void removeTask(const CollectTaskPtr& task);

    /// Fetches the list shortly; of several calls in a row, the last counts.
    void loadMySheetlist();

private:
    void onUserLoginStateChanged();
    void fetchList();
    bool store(const ZVSongSheetInfo& sheet, bool collect, qint64 userId);
    void post(Event event, const QVariant& data = {}) { notifyObserversForType(int(event), data); }

    qint64 myUserId_ = -1;
    qint64 mySessionId_ = 0;
    zv::Timer reloadDelay_;
    std::unique_ptr<ZVSongSheetorRequest> sheetorReq_;
    std::list<std::unique_ptr<ZVSongSheetorRequest>> operations_;
};
