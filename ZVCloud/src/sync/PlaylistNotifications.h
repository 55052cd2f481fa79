#pragma once

// What CPlaylistManager announces: on the main thread, in the order of the changes, in a later turn of the event
// loop. The details are in the user info, which holds the list's id and type unless noted.

/// With kPlaylistInfoKey alone.
inline constexpr char ZVPlaylistAdded[] = "ZVPlaylistAdded";
inline constexpr char ZVPlaylistReomved[] = "ZVPlaylistReomved";
/// With kPlaylistNewTitleKey.
inline constexpr char ZVPlaylistRenamed[] = "ZVPlaylistRenamed";
/// With kPlaylistNewSmallIconKey.
inline constexpr char ZVPlaylistSmallIconChanged[] = "ZVPlaylistSmallIconChanged";
/// With kPlaylistItemsKey.
inline constexpr char ZVPlaylistItemAdded[] = "ZVPlaylistItemAdded";
/// With kPlaylistIndexKey and kPlaylistCountKey.
inline constexpr char ZVPlaylistItemRemoved[] = "ZVPlaylistItemRemoved";
/// A station of the radio list changed; with kPlaylistItemKey.
inline constexpr char ZVPlaylistItemUpdate[] = "ZVPlaylistItemUpdate";
/// The first song ever was liked on this installation. No user info.
inline constexpr char ZVFavoritesItemAdded[] = "ZVFavoritesItemAdded";

inline constexpr char kPlaylistIdKey[] = "playlistId";     ///< qint64
inline constexpr char kPlaylistTypeKey[] = "playlistType"; ///< the number of a PlaylistType
inline constexpr char kPlaylistInfoKey[] = "playlistInfo"; ///< MediaPlaylistPtr
inline constexpr char kPlaylistNewTitleKey[] = "newTitle";
inline constexpr char kPlaylistNewSmallIconKey[] = "newSmallIcon";
inline constexpr char kPlaylistItemsKey[] = "items"; ///< MediaItemList, or QList<RadioItemPtr> for the radio list
inline constexpr char kPlaylistItemKey[] = "item";   ///< RadioItemPtr
inline constexpr char kPlaylistIndexKey[] = "index";
inline constexpr char kPlaylistCountKey[] = "count";
