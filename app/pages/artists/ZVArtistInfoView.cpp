/*
 * Extends SongListHeader for an artist, with a row of two captioned numbers that is built once in
 * the constructor. updateUI then changes only the title, the two number texts and the cover, so it
 * can be called again for another artist without touching the layout.
 */
#include "app/pages/artists/ZVArtistInfoView.h"

#include "app/kit/text/Label.h"
#include "catalogue/items/ArtistItems.h"

#include <QHBoxLayout>

using namespace zv;

namespace {

constexpr int kCaptionGap = 8;
constexpr int kCountGap = 16;

Label* makeCount(const char* name)
{
    // The text starts out blank, so no number stands beside a caption until updateUI has run.
    auto* count = new Label({}, theme::kFontLarge, theme::kTitle);
    count->setObjectName(name);
    count->setFont(theme::font(theme::kFontLarge, QFont::Bold));
    return count;
}

} // namespace

ZVArtistInfoView::ZVArtistInfoView(QWidget* parent)
    : SongListHeader("歌手", parent), txtMusicCnt_(makeCount("artistMusicCount")),
      txtAlbumCnt_(makeCount("artistAlbumCount"))
{
    makeCoverRound();

    auto* counts = new QWidget;
    auto* row = new QHBoxLayout(counts);
    row->setContentsMargins(0, kCaptionGap / 2, 0, 0);
    row->setSpacing(kCaptionGap);
    row->addWidget(new Label("单曲:", theme::kFontLarge, theme::kTextSecondary));
    row->addWidget(txtMusicCnt_);
    row->addSpacing(kCountGap);
    row->addWidget(new Label("专辑:", theme::kFontLarge, theme::kTextSecondary));
    row->addWidget(txtAlbumCnt_);
    row->addStretch();
    addDetail(counts);
}

void ZVArtistInfoView::updateUI(const OnlineArtistItemInfo& artist)
{
    setTitle(artist.title());
    txtMusicCnt_->setText(QString::number(artist.musicCnt));
    txtAlbumCnt_->setText(QString::number(artist.albumCnt));
    // The small picture stands in only when the artist has no large one.
    setCoverUrl(artist.imageUrl.isEmpty() ? artist.smallImageUrl : artist.imageUrl);
}
