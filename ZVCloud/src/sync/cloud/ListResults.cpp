/*
 * Applies the server's answer about one list to the local playlists. The handler first tidies the
 * result, then apply() chooses a path by the operation sent, the outcome reported and what
 * happened to the list here in the meantime. Where the answer is accepted, the server's id and
 * version are stored with the operation that is still due; elsewhere the local state is kept, so
 * that no newer edit is lost.
 */
#include "sync/cloud/ListResults.h"

#include "sync/model/CSynPlaylistManager.h"

namespace zvsync {
namespace {

// Serves a single answer: the paths move songs and stations out of result_, so apply() is to be
// called once.
class ListResultHandler {
public:
    ListResultHandler(CSynPlaylistManager& model, CSyncListResult result) : model_(model), result_(std::move(result))
    {
        // The server has names of its own for these, such as "手机默认列表".
        if (const QString title = fixedTitle(result_.type); !title.isEmpty())
            result_.name = title;
        // An id of 0 names no station. The smallest qint64 has no positive counterpart, and
        // MergeRadios negates the ids.
        std::erase_if(result_.stations, [](const CRadioItemInfo& station) {
            return station.rid == 0 || station.rid == std::numeric_limits<qint64>::min();
        });
        // Stations are brought to negative ids: 25 becomes -25, and -25 stays.
        for (CRadioItemInfo& station : result_.stations)
            station.rid = station.rid > 0 ? -station.rid : station.rid;
    }

    void apply()
    {
        // Nothing is touched here, so the list keeps the operation that it was sent with.
        if (result_.type == PlaylistType::Order || result_.opret == SyncOutcome::Failed ||
            result_.opret == SyncOutcome::ListOverflow)
            return;
        if (result_.cliop == SyncOp::None)
            return CreateFromServer();
        if (result_.opret == SyncOutcome::Unknown)
            return;
        // This comes before the lookup, because a list deleted here would not be found and would
        // pass for one deleted during the synchronisation.
        if (result_.cliop == SyncOp::Delete)
            return OnDelResult();

        const auto list = model_.FindPlaylist(result_.tmpid);
        if (!list)
            return onDeletedMeanwhile();
        // This comes before any path that replaces or merges songs, which would work from an
        // answer older than the local edit.
        if (model_.IsChangedDuringSync(list->id))
            return onChangedMeanwhile(*list);
        if (result_.cliop == SyncOp::InStep)
            OnCheckResult(*list);
        else if (result_.cliop == SyncOp::Add)
            OnAddResult(*list);
        else
            OnUpdateResult(*list);
    }

private:
    /// Whether the server now holds exactly the songs that were sent.
    bool storedAsSent() const
    {
        // A check sends no songs to store, and an id of 0 leaves nothing to record. Merged and
        // overflowing lists do not count, as the server's songs may differ from those sent.
        return result_.cliop != SyncOp::InStep && result_.pid != 0 &&
               (result_.opret == SyncOutcome::Ok || result_.opret == SyncOutcome::Renamed);
    }

    void takeServerValues(const CPlayListInfo& list, SyncOp op)
    {
        // Without a server id, or when the state cannot be saved, the icon is left alone too.
        if (result_.pid == 0 || !model_.SetServerState(list.id, result_.pid, result_.ver, op))
            return;
        if (result_.pic != list.sicon)
            model_.SetSmallIcon(list.id, result_.pic);
    }

    /// The answer's content is out of date, but its id and version are not: without them the list would be added a
    /// second time, or merged with its own past.
    void onChangedMeanwhile(const CPlayListInfo& list)
    {
        // Update keeps the newer local change due for the next synchronisation.
        if (storedAsSent())
            takeServerValues(list, SyncOp::Update);
    }

    /// The deletion has to name the list as the server now has it, or the server would send it back. One that went
    /// while it was being added has left no marker at all.
    void onDeletedMeanwhile()
    {
        if (!storedAsSent())
            return;
        CPlayListInfo marker = serverList();
        marker.type = PlaylistType::General;
        // The marker bears the local id, by which OnDelResult will find it when the deletion is
        // answered.
        marker.id = result_.tmpid;
        marker.op = SyncOp::Delete;
        // An existing marker gets the new server id and version. Without one, only a list that was
        // just being added needs a marker.
        if (isMarkedDeleted())
            db_.UpdatePlaylist(marker);
        else if (result_.cliop == SyncOp::Add)
            db_.AddPlaylist(marker);
    }

    bool isMarkedDeleted() const
    {
        return std::ranges::count(model_.GetDeletedPlaylists(), result_.tmpid, &CPlayListInfo::id) != 0;
    }

    void OnCheckResult(const CPlayListInfo& list)
    {
        switch (result_.opret) {
        case SyncOutcome::Modified:
        case SyncOutcome::SignatureDiffers:
            // The server's id and version are taken only after the content is in place. If the
            // replacing fails, the old version stays and the difference can be found again.
            if (list.type == PlaylistType::Radio ? model_.ReplaceRadios(std::move(result_.stations))
                                                 : ReplaceSongs(list))
                takeServerValues(list, opForTitle(list.id));
            break;
        case SyncOutcome::Deleted:
            // A list that has to stay is new to the server again.
            if (CPlayListInfo kept = list; !model_.DeletePlaylist(list.id, true)) {
                kept.pid = 0;
                model_.SetServerState(list.id, 0, 0, ComputeSyncOp(SyncOp::Update, false, kept));
            }
            break;
        default:
            // Any other outcome of a check counts as agreement.
            takeServerValues(list, SyncOp::InStep);
        }
    }

    void OnAddResult(const CPlayListInfo& list)
    {
        // The server did not take the list, so the addition stays due.
        if (result_.opret == SyncOutcome::SongOverflow)
            return;
        const bool renamed = result_.opret == SyncOutcome::Renamed;
        if (renamed)
            FreeServerName(list.id);
        // After a renaming by the server, a local title that still differs from result_.name makes
        // an update due; otherwise the list is in step.
        takeServerValues(list, renamed ? opForTitle(list.id) : SyncOp::InStep);
    }

    // Covers updates and merges. A plain success only records the server's values, a merged list
    // first takes in the songs it lacks, and a refused one takes them in as well but keeps its
    // update due.
    void OnUpdateResult(const CPlayListInfo& list)
    {
        const bool refused = result_.opret == SyncOutcome::SongOverflow;
        const bool merges = refused || result_.opret == SyncOutcome::Merged || result_.cliop == SyncOp::Merge;
        if (merges || result_.opret == SyncOutcome::Renamed)
            FreeServerName(list.id);
        const bool stored = !merges || (list.type == PlaylistType::Radio ? MergeRadios() : MergeSongs(list));
        // Otherwise the list's own id, version and operation are written again, so a refusal or a
        // failed merge does not pass for being in step.
        if (stored && !refused)
            takeServerValues(list, SyncOp::InStep);
        else
            model_.SetServerState(list.id, list.pid, list.version, list.op);
    }

    void OnDelResult()
    {
        // Without a marker there is no deletion left to conclude.
        if (result_.opret == SyncOutcome::SongOverflow || !isMarkedDeleted())
            return;
        // The marker goes first. Only then may a list that the server reports as new be created
        // from the same answer.
        if (db_.DeletePlaylist(result_.tmpid, SyncOp::InStep) && result_.opret == SyncOutcome::NewList)
            CreateFromServer();
    }

    void CreateFromServer()
    {
        // Only custom lists and the two default types are created, and only with a server id that
        // no local list has, so a repeated answer adds no second copy.
        const bool isCustom = result_.type == PlaylistType::General;
        if ((!isCustom && result_.type != PlaylistType::Default && result_.type != PlaylistType::PCDefault) ||
            result_.pid == 0 || model_.FindPlaylistByPid(result_.pid))
            return;
        // No list is spared here, since the one that will bear the name does not exist yet.
        if (isCustom)
            FreeServerName(std::nullopt);
        model_.AddPlaylist(serverList(), true, std::move(result_.songs));
    }

    CPlayListInfo serverList() const
    {
        return {.uid = model_.GetOwner(),
                .title = result_.name,
                .type = result_.type,
                .pid = result_.pid,
                .version = result_.ver,
                .sicon = result_.pic};
    }

    /// Moves any custom list but this one out of the way of the server's name.
    void FreeServerName(std::optional<qint64> listId)
    {
        if (result_.type != PlaylistType::General)
            return;
        for (const CPlayListInfo& other : model_.GetCustomPlaylists()) {
            // If the server's list is called "Rock", another custom list of that title gets a new
            // unique name, while the list with listId keeps its own.
            if (other.title == result_.name && other.id != listId)
                model_.RenamePlaylist(other.id, model_.MakeUniqueName(other.title), true);
        }
    }

    /// A list that could not take the server's name tells the server its own.
    SyncOp opForTitle(qint64 listId) const
    {
        // The list must exist, as the lookup is not checked; the callers pass one that apply() has
        // found.
        return model_.FindPlaylist(listId)->title == result_.name ? SyncOp::InStep : SyncOp::Update;
    }

    bool ReplaceSongs(const CPlayListInfo& list)
    {
        // Only custom lists follow the server's title. If another list holds "Rock", this one gets
        // a different unique name, and opForTitle then answers Update. A failed renaming leaves
        // the songs as they were.
        const bool renames = list.type == PlaylistType::General && list.title != result_.name;
        return (!renames || model_.RenamePlaylist(list.id, model_.MakeUniqueName(result_.name), true)) &&
               model_.ReplaceItems(list.id, std::move(result_.songs));
    }

    bool MergeSongs(const CPlayListInfo& list)
    {
        // Only songs missing here are appended: with 1, 2, 3 from the server and 2, 4 held, 1 and
        // 3 remain. When none remain, the merge has succeeded.
        std::erase_if(result_.songs,
                      [held = model_.GetRids(list.id)](const auto& song) { return held.contains(song.rid); });
        return result_.songs.empty() || model_.AppendItems(list.id, std::move(result_.songs), true);
    }

    bool MergeRadios()
    {
        // A station that was added here may be stored with either sign.
        const auto held = model_.GetRadioItems();
        // A station -25 from the server is dropped when either -25 or 25 is held.
        std::erase_if(result_.stations, [this](const CRadioItemInfo& station) {
            return model_.FindRadioIndex(station.rid) || model_.FindRadioIndex(-station.rid);
        });
        return result_.stations.empty() || model_.InsertRadios(std::move(result_.stations), true);
    }

    CSynPlaylistManager& model_;
    // Used directly for deletion markers only; the lists themselves are changed through model_.
    ZVDBPlaylistService& db_ = ZVDBPlaylistService::GetInstance();
    CSyncListResult result_;
};

} // namespace

// The model must still belong to the user whose lists were sent; CSyncManager::OnListResult
// compares the owner before it calls this.
void applyListResult(CSynPlaylistManager& model, CSyncListResult result)
{
    ListResultHandler(model, std::move(result)).apply();
}

} // namespace zvsync
