#pragma once

/// How the queue goes on when a song ends, numbered as the settings store it.
enum class PlayMode { Single = 0, ListLoop = 1, Random = 2, InOrder = 3, StopAfterCurrent = 4 };

/// Who fills the queue. A radio station has a list of its own.
enum class PlayListType { Collection = 2, Ordinary = 3, Radio = 8 };

/// How far the current song's lyric has got.
enum class LyricState { None = 0, Requested = 1, NotFound = 2, Ready = 3 };
