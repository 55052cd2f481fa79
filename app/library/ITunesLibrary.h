#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"

/// The listener's iTunes library, as exported to an XML property list. It is only ever read. For any thread.
struct ITunesLibrary {
    enum class State { Missing, Unreadable, Read };

    /// "iTunes" in the listener's Music folder.
    [[nodiscard]] static QString folder();
    /// The library file in that folder, or where it is expected when there is none.
    [[nodiscard]] static QString filePath();

    [[nodiscard]] static ITunesLibrary read();

    State state = State::Missing;
    /// Songs of kind `ITunes`, in the library's order. Videos and streams are left out.
    OnlineMediaItemList songs = {};
};
