/*
 * Switches the followed list: the old one is let go before the new one is observed and loaded.
 */
#include "sync/mirror/MediaPlaylist.h"

void MediaPlaylist::setPlaylistData(MediaPlaylistPtr data)
{
    if (data == data_)
        return;
    if (data_) {
        data_->removeObserver(this);
        data_->releaseContents();
    }
    data_ = std::move(data);
    if (data_) {
        data_->addObserver(this);
        data_->loadContents();
    }
    currentSequenceIndex.reset();
}
