#pragma once

// What the windows need to know of each other. For the main thread.

/// A sidebar row's title is being edited in place.
inline bool gIsEditingPlayListName = false;

/// The login window or the add-to-playlist window is attached to the main window.
inline bool gIsChildPanelShown = false;

/// From the start of the automatic login until its result arrives.
inline bool gIsAutoLoggingIn = false;

enum class UncollectOrigin { None = 0, Sidebar = 1, SongListPage = 2 };

/// Where the listener last stopped collecting a song list; it decides which sidebar row is selected afterwards.
inline UncollectOrigin gSheetUncollectOrigin = UncollectOrigin::None;
