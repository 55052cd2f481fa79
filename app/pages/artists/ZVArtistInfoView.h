#pragma once

#include <QWidget>

class OnlineArtistItemInfo;

namespace zv {
class CoverImageView;
class Label;
} // namespace zv

/// An artist's picture and name, and how many songs and albums there are.
class ZVArtistInfoView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 190;

    explicit ZVArtistInfoView(QWidget* parent = nullptr);

    void updateUI(const OnlineArtistItemInfo& artist);

private:
    zv::CoverImageView* imageView_;
    zv::Label* txtTitle_;
    zv::Label* txtMusicCnt_;
    zv::Label* txtAlbumCnt_;
};
