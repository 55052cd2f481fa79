#pragma once

/// The layouts of a song row.
enum class SongRowKind {
    Normal,   ///< number, download button, title, artist, album, duration
    Like,     ///< the same with a like button
    Local,    ///< for songs that the service does not know: no button, and a menu that only plays
    BuySong,  ///< price and date of purchase in place of the duration
    BuyAlbum, ///< an album's title as a link, its artist, price and date of purchase
    Popover,  ///< the play queue: title, artist, duration
    Mini,     ///< the same in the mini player's dark look
};
