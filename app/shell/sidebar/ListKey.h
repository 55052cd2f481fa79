#pragma once

#include <QtGlobal>

/// Names one of the listener's lists, whichever row it stands in and whichever record now describes it.
struct ListKey {
    enum class Kind { Playlist, CollectedSheet };

    Kind kind;
    qint64 id;

    bool operator==(const ListKey&) const = default;
};
