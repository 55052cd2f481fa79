#pragma once

#include <QString>

namespace zvsync {

/// A station of the radio list: a row of "playlistRadios".
struct CRadioItemInfo {
    qint64 id = 0;  ///< Row id; 0 until stored.
    qint64 rid = 0; ///< The station's id; those taken from the server are stored negative.
    QString title;
    QString desc;
    QString img;
    qint64 count = 0;
    QString digest;
    qint64 playlist_id = 0; ///< Set when stored.

    bool operator==(const CRadioItemInfo&) const = default;
};

} // namespace zvsync
