#pragma once

#include "dbmgr/records/CMediaItemInfo.h"
#include "dbmgr/records/CPlayListInfo.h"
#include "dbmgr/records/CRadioItemInfo.h"

#include <vector>

namespace zvsync {

using Songs = std::vector<CMediaItemInfo>;
using Stations = std::vector<CRadioItemInfo>;

/// An observer of the playlist model. It is called on the thread that makes the change, with the model's lock held,
/// so it must not wait for another thread. `forced` says that the synchronisation makes the change.
class CObserverPlayList {
public:
    using List = CPlayListInfo;

    // After a change.
    virtual void OnItemsInserted(const List&, int /*index*/, const Songs&, bool /*forced*/) {}
    virtual void OnItemsRemoved(const List&, int /*index*/, int /*count*/, bool /*forced*/) {}
    virtual void OnSmallIconChanged(const List&, const QString& /*icon*/) {}
    virtual void OnPlaylistRenamed(const List&, const QString& /*title*/, bool /*forced*/) {}
    virtual void OnPlaylistAdded(const List&, bool /*forced*/) {}
    virtual void OnPlaylistRemoved(const List&, bool /*forced*/) {}
    /// The songs are all that the list now holds: the local ones that it kept, then the server's.
    virtual void OnItemsReplaced(const List&, const Songs&, bool /*forced*/) {}
    virtual void OnRadiosReplaced(const List&, const Stations&, bool /*forced*/) {}
    virtual void OnRadiosRemoved(const List&, int /*index*/, int /*count*/, bool /*forced*/) {}
    virtual void OnRadiosInserted(const List&, int /*index*/, const Stations&, bool /*forced*/) {}
    virtual void OnRadioUpdated(const List&, const CRadioItemInfo&) {}
    virtual void OnItemsRemovedByIds(const List&, int /*count*/) {}

    // Before a change; false refuses it.
    virtual bool MayInsertItems(const List&, int /*index*/, const Songs&, bool /*forced*/) { return true; }
    virtual bool MayRemoveItems(const List&, int /*index*/, int /*count*/, bool /*forced*/) { return true; }
    virtual bool MayRenamePlaylist(const List&, const QString& /*title*/, bool /*forced*/) { return true; }
    virtual bool MayAddPlaylist(const List&, bool /*forced*/) { return true; }
    virtual bool MayRemovePlaylist(const List&, bool /*forced*/) { return true; }
    virtual bool MayReplaceItems(const List&, const Songs&, bool /*forced*/) { return true; }
    virtual bool MayReplaceRadios(const List&, const Stations&, bool /*forced*/) { return true; }
    virtual bool MayRemoveRadios(const List&, int /*index*/, int /*count*/, bool /*forced*/) { return true; }
    virtual bool MayInsertRadios(const List&, int /*index*/, const Stations&, bool /*forced*/) { return true; }
    virtual bool MayUpdateRadio(const List&, const CRadioItemInfo&) { return true; }

protected:
    ~CObserverPlayList() = default;
};

} // namespace zvsync
