#include "app/pages/artists/ZVArtistInfoView.h"

#include "app/kit/images/CoverImageView.h"
#include "app/kit/text/Label.h"
#include "catalogue/items/ArtistItems.h"

#include <QGridLayout>

using namespace zv;

namespace {

constexpr int kPictureSide = 150;
constexpr int kPictureTop = 24;
constexpr int kPictureGap = 24;
constexpr int kLineGap = 10;

Label* makeLabel(const char* name, int fontSize, const QColor& colour)
{
    auto* label = new Label({}, fontSize, colour);
    label->setObjectName(name);
    return label;
}

} // namespace

ZVArtistInfoView::ZVArtistInfoView(QWidget* parent)
    : QWidget(parent), imageView_(new CoverImageView),
      txtTitle_(makeLabel("artistName", theme::kFontHeadline, theme::kTitle)),
      txtMusicCnt_(makeLabel("artistMusicCount", theme::kFontLarge, theme::kTextSecondary)),
      txtAlbumCnt_(makeLabel("artistAlbumCount", theme::kFontLarge, theme::kTextSecondary))
{
    setFixedHeight(kHeight);
    imageView_->setObjectName("artistPicture");
    imageView_->setFixedSize(kPictureSide, kPictureSide);
    imageView_->setCornerRadius(theme::kRadius);

    auto* facts = new QGridLayout;
    facts->setSpacing(kLineGap);
    facts->addWidget(txtTitle_, 0, 0, 1, 2);
    facts->addWidget(new Label("单曲:", theme::kFontLarge, theme::kText), 1, 0);
    facts->addWidget(txtMusicCnt_, 1, 1);
    facts->addWidget(new Label("专辑:", theme::kFontLarge, theme::kText), 2, 0);
    facts->addWidget(txtAlbumCnt_, 2, 1);
    facts->setColumnStretch(1, 1);
    facts->setAlignment(Qt::AlignVCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, kPictureTop, 0, kHeight - kPictureTop - kPictureSide);
    row->setSpacing(kPictureGap);
    row->addWidget(imageView_);
    row->addLayout(facts, 1);
}

void ZVArtistInfoView::updateUI(const OnlineArtistItemInfo& artist)
{
    txtTitle_->setText(artist.title());
    txtMusicCnt_->setText(QString::number(artist.musicCnt));
    txtAlbumCnt_->setText(QString::number(artist.albumCnt));
    imageView_->setImageWithURL(artist.imageUrl.isEmpty() ? artist.smallImageUrl : artist.imageUrl, "album_small");
}
