// Copying what was collected while nobody was signed in into the user's lists.

#include "sync/model/CSynPlaylistManager.h"

namespace zvsync {
namespace {

/// A list takes part in the merge only while it holds fewer entries than this; 0 for a kind that never does.
int mergeLimit(PlaylistType type)
{
    switch (type) {
    case PlaylistType::Radio:
        return 100;
    case PlaylistType::Recent:
        return 500;
    case PlaylistType::Default:
    case PlaylistType::Favorite:
        return 20'000;
    default:
        return 0;
    }
}

} // namespace

void CSynPlaylistManager::MergeAnonymousPlaylists()
{
    const auto lock = Lock();
    if (owner_ == kNoUser)
        return;

    for (const List& source : GetUserPlaylists(kNoUser)) {
        Songs songs = db_.GetPlaylistMusics(source.id).value_or(Songs());
        if (source.type == PlaylistType::General) {
            AddPlaylist({.title = MakeUniqueName(source.title), .type = source.type}, false, std::move(songs));
            continue;
        }
        const auto target = GetFixedPlaylist(source.type);
        if (!target || target->count >= mergeLimit(source.type))
            continue;

        if (source.type == PlaylistType::Radio) {
            Stations stations = db_.GetPlaylistRadios(source.id).value_or(Stations());
            std::erase_if(stations,
                          [this](const CRadioItemInfo& station) { return FindRadioIndex(station.rid).has_value(); });
            InsertRadios(std::move(stations), false);
        } else if (source.type == PlaylistType::Recent) {
            const auto held = GetPlaylistItems(target->id);
            for (const CMediaItemInfo& song : songs)
                InsertItem(target->id, song, 0, false);
        } else {
            std::erase_if(songs,
                          [held = GetRids(target->id)](const CMediaItemInfo& song) { return held.contains(song.rid); });
            AppendItems(target->id, std::move(songs), false);
        }
    }
}

} // namespace zvsync
