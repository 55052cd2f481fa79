/*
 * Builds the lyric page and keeps it in step with the queue and the player. A new current item in
 * the queue goes through setZvObject to the two labels. A new song picture goes through
 * updateAlbumImage, which decodes it in the background, shows it as the cover and requests a
 * blurred copy for the header's backdrop. makeHeader creates the widgets that both paths write to
 * without a null check, so it has to run before either.
 */
#include "app/lyrics/ZVLyricViewController.h"

#include "app/foundation/Product.h"
#include "app/kit/Icons.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/text/Label.h"
#include "app/lyrics/views/ZVLyricView.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "platform/image/WholePicture.h"

#include <QBoxLayout>

namespace theme = zv::theme;

namespace {

constexpr auto kPlaceholder = "album_normal";
constexpr int kCoverSide = 72;
constexpr int kGap = 16;
constexpr int kLyricLineHeight = 29;
constexpr qreal kVeilOpacity = 0.6;
/// A cover is read no larger than it is shown at 200 %.
constexpr QSize kCoverPixels(2 * kCoverSide, 2 * kCoverSide);
/// Blurred at this size, a cover keeps its colours and no shape that would compete with the title.
constexpr QSize kBackdropPixels(48, 48);

} // namespace

ZVLyricViewController::ZVLyricViewController() : view_(new QWidget)
{
    view_->setObjectName("lyricPage");
    view_->setAccessibleName("歌词页");
    theme::setBackground(*view_, theme::kPage);

    auto* lyricView = new ZVLyricView;
    lyricView->setTextSize(theme::kFontLarge);
    lyricView->setLineHeight(kLyricLineHeight);
    lyricView->followPlayer();

    auto* lyricArea = new QVBoxLayout;
    lyricArea->setContentsMargins(kGap, kGap / 2, kGap, kGap / 2);
    lyricArea->addWidget(lyricView);
    auto* column = new QVBoxLayout(view_);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(makeHeader());
    // The stretch of 1 gives the lyric the height that the fixed-height header leaves over.
    column->addLayout(lyricArea, 1);

    auto& queue = ZVPlayList::sharedZVPlayList();
    // With view_ as the context, both connections end when the page is deleted, even by a parent
    // widget, so their handlers can't reach labels or cover views that went with it.
    connect(&queue, &ZVPlayList::currentIndexChanged, view_, [this, &queue] { setZvObject(queue.currentMediaItem()); });
    connect(&ZVMusicPlayer::sharedZVMusicPlayer(), &ZVMusicPlayer::playSongPicChanged, view_,
            [this] { updateAlbumImage(); });
    // The signals report later changes; these two calls fill the page with what is current
    // already.
    setZvObject(queue.currentMediaItem());
    updateAlbumImage();
}

ZVLyricViewController::~ZVLyricViewController()
{
    // view_ is a QPointer: if a parent widget has already deleted the page, it is null and the
    // delete does nothing.
    delete view_;
}

void ZVLyricViewController::setZvObject(const OnlineMediaItemPtr& song)
{
    txtTitle_->setText(song ? song->title() : kProductName);
    txtArtist_->setText(song ? song->artist() : kProductSlogan);
}

QWidget* ZVLyricViewController::makeHeader()
{
    backgroundView_ = new zv::CoverImageView;
    backgroundView_->setObjectName("lyricBackground");
    // The cover's 72 px plus a page margin above and below. The row therefore sets no vertical
    // margins of its own.
    backgroundView_->setFixedHeight(kCoverSide + 2 * theme::kPageMargin);
    backgroundView_->setVeil(theme::withAlpha(Qt::black, kVeilOpacity));
    theme::setBackground(*backgroundView_, theme::kDarkPanel);

    coverImage_ = new zv::CoverImageView;
    coverImage_->setObjectName("lyricCover");
    coverImage_->setAccessibleName("封面");
    coverImage_->setFixedSize(kCoverSide, kCoverSide);
    coverImage_->setCornerRadius(theme::kRadius);
    coverImage_->setImageName(kPlaceholder);

    txtTitle_ = new zv::Label({}, theme::kFontTab, theme::kOnDark);
    txtTitle_->setObjectName("lyricTitle");
    txtArtist_ = new zv::Label({}, theme::kFontBody, theme::kOnDarkSecondary);
    txtArtist_->setObjectName("lyricArtist");

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addStretch();
    texts->addWidget(txtTitle_);
    texts->addWidget(txtArtist_);
    texts->addStretch();
    auto* row = new QHBoxLayout(backgroundView_);
    row->setContentsMargins(theme::kPageMargin, 0, theme::kPageMargin, 0);
    row->setSpacing(kGap);
    row->addWidget(coverImage_);
    row->addLayout(texts, 1);
    return backgroundView_;
}

void ZVLyricViewController::updateAlbumImage()
{
    const auto show = [this](const QImage& cover) {
        coverImage_->setImage(cover, kPlaceholder);
        // A null cover falls back to the placeholder here as it does in coverImage_. scaled()
        // ignores the aspect ratio by default, so a cover of another shape is squeezed to 48 by 48
        // pixels.
        blur_.request(cover.isNull() ? zv::renderImage(kPlaceholder, kBackdropPixels) : cover.scaled(kBackdropPixels),
                      {view_, [this](const QImage& blurred) { backgroundView_->setImage(blurred); }});
    };
    zv::decodeInBackground(
        view_,
        [path = ZVMusicPlayer::sharedZVMusicPlayer().playSongPic()] { return zv::storedPicture(path, kCoverPixels); },
        coverLoad_.only(show));
}
