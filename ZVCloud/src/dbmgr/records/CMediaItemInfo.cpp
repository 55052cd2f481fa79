#include "dbmgr/records/CMediaItemInfo.h"

namespace zvsync {

bool IsSameSong(const CMediaItemInfo& a, const CMediaItemInfo& b)
{
    if (a.rid != b.rid)
        return false;
    // Copied songs may all have the id -1.
    if (a.type == SongKind::WiFi && b.type == SongKind::WiFi)
        return a.title == b.title && a.artist == b.artist;
    // Library items and local files are numbered independently, so equal ids mean nothing between them.
    const auto numberedLocally = [](SongKind kind) { return kind == SongKind::Library || kind == SongKind::LocalFile; };
    return a.type == b.type || !numberedLocally(a.type) || !numberedLocally(b.type);
}

} // namespace zvsync
