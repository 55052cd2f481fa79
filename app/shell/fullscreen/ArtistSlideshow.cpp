#include "app/shell/fullscreen/ArtistSlideshow.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/images/Blur.h"
#include "app/kit/theme/Painting.h"
#include "app/shell/player/NowPlaying.h"
#include "catalogue/pictures/ArtistBIgPictureSource.h"
#include "platform/image/ImageLoader.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>

namespace {

using Transition = zv::PictureTransition;

constexpr qreal kPictureOpacity = 0.6;
constexpr qreal kFullDimming = 0.4;
/// A fade of a dark picture looks as smooth at this rate as at film's, and it repaints the whole page with all that
/// lies on it; a picture that moves in from an edge needs film's rate.
constexpr std::chrono::milliseconds kFadeFrameInterval{80};
constexpr std::chrono::milliseconds kMoveFrameInterval{40};

/// The share of its light that a picture keeps on show under that dimming.
qreal lightAt(qreal dimming)
{
    return kPictureOpacity * (1 - kFullDimming * dimming);
}

/// Makes a picture darkened for one dimming look as if it had been darkened for another.
template <typename Picture>
void redim(Picture& picture, qreal from, qreal to)
{
    const qreal gain = lightAt(to) / lightAt(from);
    if (gain == 1)
        return;
    const QRect all(QPoint(), picture.size());
    if (gain < 1)
        return QPainter(&picture).fillRect(all, zv::theme::withAlpha(Qt::black, 1 - gain));
    const Picture original = picture.copy();
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(gain - 1);
    if constexpr (std::is_same_v<Picture, QImage>)
        painter.drawImage(all, original);
    else
        painter.drawPixmap(all, original);
}
/// Slides are kept for the next round of the set while the page is on screen: four of a full screen take some 20 MB,
/// and reading, scaling and veiling a picture again every three seconds costs more than all the painting between.
constexpr std::size_t kKeptSlides = 4;
/// Blurred twice at this size, the default keeps its colours and no shape that would compete with the ring.
constexpr QSize kDefaultPixels{64, 64};

/// The middle of the picture, scaled to fill `pixels` and darkened to that share of its light, in one pass. A picture
/// that covers the size by less than twice scales as smoothly this way as by averaging, at a fraction of the cost.
QImage slideOf(const QImage& picture, QSize pixels, qreal light)
{
    QImage slide(pixels, QImage::Format_RGB32);
    slide.fill(Qt::black);
    const QSizeF middle = QSizeF(pixels).scaled(picture.size(), Qt::KeepAspectRatio);
    const QRectF source(QPointF(picture.width() - middle.width(), picture.height() - middle.height()) / 2, middle);
    QPainter painter(&slide);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(light);
    zv::paintInBands(painter, slide.rect(), [&] { painter.drawImage(QRectF(slide.rect()), picture, source); });
    return slide;
}

/// Of ten equally likely changes, the six that would need a third dimension are fades.
Transition::Style randomStyle()
{
    constexpr int kChoices = 10;
    constexpr std::array kKinds{Transition::Kind::Fade, Transition::Kind::MoveIn, Transition::Kind::Push,
                                Transition::Kind::Reveal};
    constexpr std::array kEdges{Qt::RightEdge, Qt::LeftEdge, Qt::TopEdge, Qt::BottomEdge};
    auto& random = *QRandomGenerator::global();
    const std::size_t choice = random.bounded(kChoices);
    return {choice < kKinds.size() ? kKinds[choice] : Transition::Kind::Fade, kEdges[random() % kEdges.size()]};
}

bool isSameSong(const MediaItemPtr& one, const MediaItemPtr& other)
{
    return one && other && one->isEqual(*other);
}

} // namespace

ArtistSlideshow::ArtistSlideshow(QWidget* parent) : QWidget(parent), backgroundLayer_(*this, Qt::black)
{
    setObjectName("slideshow");
    setAccessibleName("歌手写真");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The page fills the window, so a change of picture repaints everything on it: the ring's turn and the lyric's
    // sweep are painted in its frames rather than in frames of their own between them.
    setPacesWindow(true);
    zv::nowPlaying::followSong(this, [this] {
        if (isOnScreen_)
            loadArtistBigPicture();
    });
}

void ArtistSlideshow::setDimming(qreal dimming)
{
    dimming_ = dimming;
    // The pictures carry the dimming of the normal look, so that painting them is a plain copy. On the way to the
    // bright look they are brightened at the first step, and on the way back darkened at the last: in between, a
    // veil makes up the difference.
    const qreal baked = dimming < bakedDimming_ ? 0 : dimming == 1 ? 1 : bakedDimming_;
    if (baked != bakedDimming_) {
        backgroundLayer_.retouch([this, baked](QPixmap& picture) { redim(picture, bakedDimming_, baked); });
        bakedDimming_ = baked;
        keptSlides_.clear();
    }
    update();
}

void ArtistSlideshow::showEvent(QShowEvent*)
{
    isOnScreen_ = true;
    loadArtistBigPicture();
}

void ArtistSlideshow::hideEvent(QHideEvent*)
{
    isOnScreen_ = false;
    setTimerWithFlag(false);
    keptSlides_.clear();
}

void ArtistSlideshow::resizeEvent(QResizeEvent*)
{
    keptSlides_.clear();
    if (isOnScreen_)
        showPicture(wantedFile_);
}

void ArtistSlideshow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    zv::paintInBands(painter, event->rect(), [&] {
        backgroundLayer_.paint(painter);
        if (const qreal light = lightAt(dimming_) / lightAt(bakedDimming_); light < 1)
            painter.fillRect(rect(), zv::theme::withAlpha(Qt::black, 1 - light));
    });
}

void ArtistSlideshow::loadArtistBigPicture()
{
    const MediaItemPtr song = zv::nowPlaying::isServiceSong() ? zv::nowPlaying::song()->itemInfo : nullptr;
    if (isSameSong(std::exchange(song_, song), song) && !bigImages_.isEmpty())
        return setTimerWithFlag(true);

    setTimerWithFlag(false);
    bigImages_.clear();
    keptSlides_.clear();
    showPicture({});
    if (song) {
        ArtistBIgPictureSource::instance().requestPicture(
            song->artist, song, true, 0, {this, std::bind_front(&ArtistSlideshow::bigPictureOnComplete, this)});
    }
}

void ArtistSlideshow::bigPictureOnComplete(const ArtistBIgPictureParam& answer)
{
    // The answer says whose it is: a song that comes back while its pictures are on their way is not asked for again.
    if (answer.errCode != ArtistBIgPictureParam::Code::Ready || answer.files.isEmpty() ||
        !isSameSong(answer.mediaItem, song_))
        return;
    bigImages_ = answer.files;
    bigImageIndex_ = 0;
    updateBackgroundLayer();
    setTimerWithFlag(isOnScreen_);
}

void ArtistSlideshow::setTimerWithFlag(bool running)
{
    if (!running)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.startRepeating(kInterval, [this] { updateBackgroundLayer(); });
}

void ArtistSlideshow::updateBackgroundLayer()
{
    showPicture(bigImages_[bigImageIndex_]);
    bigImageIndex_ = (bigImageIndex_ + 1) % bigImages_.size();
}

/// The default takes the same road as a picture, so that whichever was asked for last is the one that stays.
void ArtistSlideshow::showPicture(const QString& file)
{
    wantedFile_ = file;
    const QSize pixels = zv::pixelSizeOf(*this);
    const qreal dimming = bakedDimming_;
    const auto show = [this, file, dimming](QImage slide) {
        shownFile_ = file;
        redim(slide, dimming, bakedDimming_);
        // The default is made again for each song, after the kept slides were let go, so it takes no place of the
        // set's: a set of four is then made once, and not its last picture in every round.
        if (!file.isEmpty() && keptSlides_.size() < kKeptSlides)
            keptSlides_.try_emplace(file, slide);
        const Transition::Style style = hasVariedTransitions_ && !file.isEmpty() ? randomStyle() : Transition::Style{};
        backgroundLayer_.setFrameInterval(style.kind == Transition::Kind::Fade ? kFadeFrameInterval
                                                                               : kMoveFrameInterval);
        backgroundLayer_.changeTo(std::move(slide), style);
    };
    const auto prepare = [this, pixels, dimming, show](const QImage& picture) {
        const QImage fallback = picture.isNull() ? zv::renderImage("album_normal", kDefaultPixels) : QImage();
        const auto makeSlide = [=] {
            const QImage source = picture.isNull() ? zv::blurred(zv::blurred(fallback)) : picture;
            return slideOf(source, pixels, lightAt(dimming));
        };
        zv::runInBackground(this, makeSlide, pictureLoad_.also(show));
    };
    if (const auto kept = keptSlides_.find(file); kept != keptSlides_.end() && kept->second.size() == pixels) {
        pictureLoad_.cancel();
        return show(kept->second);
    }
    zv::ImageLoader::loadStoredFile(file, pixels, {this, pictureLoad_.only(prepare)}, zv::ImageLoader::Fit::Decoder);
}
