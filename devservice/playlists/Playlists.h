#pragma once

#include "devservice/frame/Service.h"

namespace devservice {

/// Seeds the demo account's lists, and routes everything about playlists and song sheets.
void addPlaylists(Service& service);

/// "op=ucheck": the synchronisation of a listener's own lists.
void addSynchronisation(Service& service);
/// Collecting, the sheets that a listener made, their details, covers and tags, and the check of names.
void addSongSheets(Service& service);

/// The document that holds, for each listener's uid, the ids of the song lists that they collected.
inline constexpr char kCollections[] = "collections";

} // namespace devservice
