#pragma once

namespace zv {

/// At start-up: refills the queue from the database and restores the song and position of the last quit. Nothing
/// starts to play.
void restorePlaybackSession();

/// At quit: stores the volume, the play mode and, unless a radio station plays, the song and its position.
void savePlaybackSession();

} // namespace zv
