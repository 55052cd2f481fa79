#pragma once

#include "app/kit/buttons/TextButton.h"
#include "app/pages/songlist/CatalogueList.h"

class ZVSonglistTableView;

/// Collects a song list or stops collecting it; for an album, puts its songs into one of the listener's playlists.
class CollectButton : public ZVButtonCell {
    Q_OBJECT

public:
    CollectButton(CatalogueList list, const ZVSonglistTableView& table, QWidget* parent = nullptr);

    /// The button is enabled while the page has songs and the service has answered the last click.
    void setHasSongs(bool hasSongs);

private:
    void collectSonglist();
    void toggleSheet();
    void addAlbumToPlaylist();
    void showCollected(bool collected);
    void setWaiting(bool waiting);

    const CatalogueList list_;
    const ZVSonglistTableView& table_;
    bool hasSongs_ = false;
    bool isWaiting_ = false;
};
