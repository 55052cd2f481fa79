// Loading the lists and answering questions about them. The changes are in PlaylistChanges.cpp.

#include "sync/model/CSynPlaylistManager.h"

#include "platform/Log.h"
#include "user/UserManager.h"

namespace zvsync {
namespace {

/// The kinds of which a user has one list at most, in the order in which they are listed.
constexpr std::array kFixedKinds{PlaylistType::Default, PlaylistType::PCDefault, PlaylistType::Favorite,
                                 PlaylistType::Recent, PlaylistType::Radio};

void createMissingLists(ZVDBPlaylistService& db, const QString& uid)
{
    // Lists that cannot be read must not pass for missing.
    const auto stored = db.LoadUserPlaylists(uid);
    if (!stored)
        return;
    for (const auto type : {PlaylistType::Default, PlaylistType::Favorite, PlaylistType::Recent, PlaylistType::Radio}) {
        CPlayListInfo list{.uid = uid, .title = fixedTitle(type), .type = type};
        list.op = ComputeSyncOp(SyncOp::Update, false, list);
        if (std::ranges::count(*stored, type, &CPlayListInfo::type) == 0)
            db.AddPlaylist(list);
    }
}

void logLoaded(const CSynPlaylistManager::Lists& lists)
{
    constexpr char kRule[] = "加载列表:==========================";
    qCDebug(zv::trace, "%s", kRule);
    for (const CPlayListInfo& list : lists) {
        qCDebug(zv::trace, "uid:%s 加载列表:%s id:%lld type:%d", qUtf8Printable(list.uid), qUtf8Printable(list.title),
                list.id, int(list.type));
    }
    qCDebug(zv::trace, "%s", kRule);
}

} // namespace

CSynPlaylistManager::CSynPlaylistManager() : db_(ZVDBPlaylistService::GetInstance())
{
    ReloadPlaylists();
}

void CSynPlaylistManager::AddObserver(CObserverPlayList* observer)
{
    const auto lock = Lock();
    if (std::ranges::count(observers_, observer) == 0)
        observers_.push_back(observer);
}

void CSynPlaylistManager::RemoveObserver(CObserverPlayList* observer)
{
    const auto lock = Lock();
    std::erase(observers_, observer);
}

void CSynPlaylistManager::ClearObservers()
{
    const auto lock = Lock();
    observers_.clear();
}

void CSynPlaylistManager::LoadUser(const QString& uid, bool merge)
{
    const auto lock = Lock();
    owner_ = uidOrNoUser(uid);
    createMissingLists(db_, owner_);
    LoadAllPlaylists();
    if (merge)
        MergeAnonymousPlaylists();
}

void CSynPlaylistManager::ReloadPlaylists()
{
    LoadUser(UserManager::GetUserMgr().GetUid(), false);
}

void CSynPlaylistManager::LoadAllPlaylists()
{
    lists_.clear();
    if (auto localSongs = db_.GetLocalMusicPlaylist(kNoUser))
        hold(std::move(*localSongs));
    for (List& list : GetUserPlaylists(owner_)) {
        const bool fillsSlot = std::ranges::count(kFixedKinds, list.type) != 0 && !find(&List::type, list.type);
        if (fillsSlot || list.type == PlaylistType::General)
            hold(std::move(list));
    }
    logLoaded(GetCustomPlaylists());
}

void CSynPlaylistManager::hold(List list)
{
    if (list.type == PlaylistType::Radio)
        lists_.push_back(std::make_unique<CSyncRadioListData>(std::move(list)));
    else
        lists_.push_back(std::make_unique<CSyncPlayListData>(std::move(list)));
}

CSyncRadioListData* CSynPlaylistManager::radioList() const
{
    return static_cast<CSyncRadioListData*>(find(&List::type, PlaylistType::Radio));
}

QString CSynPlaylistManager::GetOwner() const
{
    const auto lock = Lock();
    return owner_;
}

CSynPlaylistManager::Lists CSynPlaylistManager::GetCustomPlaylists() const
{
    const auto lock = Lock();
    Lists custom;
    for (const auto& list : lists_) {
        if (list->type == PlaylistType::General)
            custom.push_back(*list);
    }
    return custom;
}

CSynPlaylistManager::Lists CSynPlaylistManager::GetAllPlaylists() const
{
    const auto lock = Lock();
    Lists all;
    for (const PlaylistType type : kFixedKinds) {
        if (const List* list = find(&List::type, type))
            all.push_back(*list);
    }
    std::ranges::move(GetCustomPlaylists(), std::back_inserter(all));
    return all;
}

CSynPlaylistManager::Lists CSynPlaylistManager::GetDeletedPlaylists() const
{
    return db_.GetPlaylistsByOp(GetOwner()).value_or(Lists());
}

CSynPlaylistManager::Lists CSynPlaylistManager::GetUserPlaylists(const QString& uid) const
{
    return db_.LoadUserPlaylists(uid).value_or(Lists());
}

bool CSynPlaylistManager::HasCustomPlaylistNamed(const QString& title) const
{
    return MakeUniqueName(title) != title;
}

QString CSynPlaylistManager::MakeUniqueName(const QString& name) const
{
    return MakeUniqueNameAmong(name, GetCustomPlaylists());
}

QString CSynPlaylistManager::MakeUniqueNameAmong(const QString& name, const Lists& lists)
{
    QString candidate = name;
    for (int number = 1; std::ranges::count(lists, candidate, &List::title) != 0; ++number)
        candidate = name + '(' + QString::number(number) + ')';
    return candidate;
}

std::shared_ptr<const Songs> CSynPlaylistManager::GetPlaylistItems(qint64 id) const
{
    const auto lock = Lock();
    CSyncPlayListData* list = find(&List::id, id);
    return list && list->type != PlaylistType::Radio ? list->AcquireItems() : nullptr;
}

std::shared_ptr<const Stations> CSynPlaylistManager::GetRadioItems() const
{
    const auto lock = Lock();
    return radioList() ? radioList()->AcquireRadios() : nullptr;
}

std::optional<CMediaItemInfo> CSynPlaylistManager::ItemAt(qint64 id, int index) const
{
    const auto lock = Lock();
    const auto songs = GetPlaylistItems(id);
    return songs && size_t(index) < songs->size() ? std::optional(songs->at(size_t(index))) : std::nullopt;
}

std::optional<int> CSynPlaylistManager::indexWhere(qint64 id,
                                                   const std::function<bool(const CMediaItemInfo&)>& test) const
{
    const auto lock = Lock();
    const auto songs = GetPlaylistItems(id);
    if (!songs)
        return std::nullopt;
    const auto found = std::ranges::find_if(*songs, test);
    return found == songs->end() ? std::nullopt : std::optional(int(found - songs->begin()));
}

std::optional<int> CSynPlaylistManager::IndexOfItem(qint64 id, const CMediaItemInfo& song) const
{
    return indexWhere(id, [&](const CMediaItemInfo& held) { return IsSameSong(held, song); });
}

std::optional<int> CSynPlaylistManager::FindItemIndexByRid(qint64 id, qint64 rid) const
{
    return indexWhere(id, [rid](const CMediaItemInfo& held) { return held.rid == rid; });
}

std::optional<int> CSynPlaylistManager::FindRadioIndex(qint64 rid) const
{
    const auto lock = Lock();
    return radioList() ? radioList()->IndexOfRadio(rid) : std::nullopt;
}

bool CSynPlaylistManager::HasItem(qint64 id, const CMediaItemInfo& song) const
{
    if (song.type == SongKind::Library || song.type == SongKind::WiFi)
        return db_.HasSameMusic(id, song.type, song.rid, song.title, song.artist);
    return HasRid(id, song.rid);
}

QSet<qint64> CSynPlaylistManager::GetRids(qint64 id) const
{
    const auto rids = db_.GetPlaylistRids(id);
    return rids ? QSet(rids->begin(), rids->end()) : QSet<qint64>();
}

Rows<qint64> CSynPlaylistManager::GetServiceIds(const List& list) const
{
    if (list.type != PlaylistType::Radio)
        return db_.GetPlaylistServiceRids(list.id);
    const auto stations = db_.GetPlaylistRadios(list.id);
    if (!stations)
        return std::nullopt;
    std::vector<qint64> ids;
    for (const CRadioItemInfo& station : *stations)
        ids.push_back(std::abs(station.rid));
    return ids;
}

void CSynPlaylistManager::ForgetChangesDuringSync()
{
    const auto lock = Lock();
    for (const auto& list : lists_)
        list->changedDuringSync = false;
}

bool CSynPlaylistManager::IsChangedDuringSync(qint64 id) const
{
    const auto lock = Lock();
    const CSyncPlayListData* list = find(&List::id, id);
    return list && list->changedDuringSync;
}

} // namespace zvsync
