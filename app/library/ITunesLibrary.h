#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"

/// The listener's iTunes library, as exported to an XML property list. It is only ever read. For any thread.
///
/// The file is the listener's own and is read whatever its length: a library of 100,000 songs is some 150 MB. It is
/// read as it streams from the disk, keeping no more of it than one song, since a tree of the whole file would take ten
/// times its length.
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
