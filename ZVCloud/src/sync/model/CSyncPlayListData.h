#pragma once

#include "sync/model/CObserverPlayList.h"

#include <functional>
#include <memory>
#include <optional>

namespace zvsync {

/// The op that a change leaves pending for a list. `action` is Add, Delete, Rename or Update; `forced` says that the
/// synchronisation makes the change.
[[nodiscard]] SyncOp ComputeSyncOp(SyncOp action, bool forced, const CPlayListInfo& list);

/// A list as the playlist model holds it, under the model's lock. The database holds the truth: the songs are in
/// memory only while somebody has acquired them, and a change that cannot be stored changes nothing.
class CSyncPlayListData : public CPlayListInfo {
public:
    explicit CSyncPlayListData(CPlayListInfo info) : CPlayListInfo(std::move(info)) {}
    virtual ~CSyncPlayListData() = default;
    Q_DISABLE_COPY_MOVE(CSyncPlayListData)

    /// The songs, which follow the list's changes until the last holder lets go. Null when they cannot be read.
    [[nodiscard]] std::shared_ptr<const Songs> AcquireItems();

    /// The songs receive their row ids. The position holds while the songs are acquired; the database appends.
    bool InsertItems(Songs& songs, int index, bool forced);
    bool RemoveAt(int index, int number, bool forced);
    bool Clear(bool forced);
    /// Puts the server's songs in place of all but the local ones, and answers what the list then holds.
    std::shared_ptr<const Songs> ReplaceItems(Songs songs);

    [[nodiscard]] int Capacity() const;
    [[nodiscard]] int RemainingCapacity() const { return std::max(0, Capacity() - count); }

    /// The listener has changed the list since the last synchronisation began, so the answer to it is out of date.
    bool changedDuringSync = false;

protected:
    /// Runs `write` with the op that a change of content leaves, as one transaction, and takes that op on success.
    bool store(bool forced, const std::function<bool(SyncOp)>& write);

private:
    std::weak_ptr<Songs> songs_;
};

/// The radio list, whose stations are acquired like another list's songs.
class CSyncRadioListData final : public CSyncPlayListData {
public:
    using CSyncPlayListData::CSyncPlayListData;

    [[nodiscard]] std::shared_ptr<const Stations> AcquireRadios();
    [[nodiscard]] std::optional<int> IndexOfRadio(qint64 rid);

    /// Appends them; the stations receive their row ids.
    bool InsertRadios(Stations& stations, bool forced);
    bool RemoveRadio(qint64 rid, bool forced);
    bool ReplaceRadios(Stations& stations);
    /// The stored station afterwards.
    std::optional<CRadioItemInfo> UpdateRadio(qint64 rid, CRadioItemInfo station);

private:
    bool ReloadRadios();

    std::weak_ptr<Stations> stations_;
};

} // namespace zvsync
