#pragma once

#include "platform/Callback.h"

#include <QString>

enum class PlaylistNameCheck { Acceptable = 0, Empty = 1, TooLong = 2, Taken = 3, ForbiddenCharacter = 4 };

/// Whether a new or renamed list may have this name, which is tested as it stands: trim what was typed first.
[[nodiscard]] PlaylistNameCheck checkPlaylistName(const QString& name);

/// What to tell the listener about a name refused for a new list; empty for an acceptable one.
[[nodiscard]] QString playlistNameMessage(PlaylistNameCheck check);

/// What came of asking the service about a name. Only the first lets it pass.
enum class NameVerdict {
    Accepted,
    Sensitive,
    Offline,
    NoUsableAnswer,
    TakenMeanwhile, ///< by another edit or a synchronisation, while the answer was on its way
};

/// Asks the service whether the name holds a sensitive word, waiting 3 s at most. The id is 0 for a new list.
void verifyPlaylistName(const QString& name, qint64 playlistId, zv::Callback<NameVerdict> done);
