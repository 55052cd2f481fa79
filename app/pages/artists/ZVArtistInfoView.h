#pragma once

#include "app/pages/songlist/SongListHeader.h"

class OnlineArtistItemInfo;

/// An artist's portrait and name, and how many songs and albums there are.
class ZVArtistInfoView : public SongListHeader {
    Q_OBJECT

public:
    explicit ZVArtistInfoView(QWidget* parent = nullptr);

    void updateUI(const OnlineArtistItemInfo& artist);

private:
    zv::Label* const txtMusicCnt_;
    zv::Label* const txtAlbumCnt_;
};
