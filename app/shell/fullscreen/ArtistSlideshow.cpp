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
/// Blurred twice at this size, the default keeps its colours and no shape that would compete with the ring.
constexpr QSize kDefaultPixels{64, 64};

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
    zv::nowPlaying::followSong(this, [this] {
        if (isOnScreen_)
            loadArtistBigPicture();
    });
}

void ArtistSlideshow::setDimming(qreal dimming)
{
    dimming_ = dimming;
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
}

void ArtistSlideshow::resizeEvent(QResizeEvent*)
{
    if (isOnScreen_)
        showPicture(wantedFile_);
}

void ArtistSlideshow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    zv::paintInBands(painter, event->rect(), [&] {
        backgroundLayer_.paint(painter);
        painter.fillRect(rect(), zv::theme::withAlpha(Qt::black, kFullDimming * dimming_));
    });
}

void ArtistSlideshow::loadArtistBigPicture()
{
    const MediaItemPtr song = zv::nowPlaying::isServiceSong() ? zv::nowPlaying::song()->itemInfo : nullptr;
    if (isSameSong(std::exchange(song_, song), song) && !bigImages_.isEmpty())
        return setTimerWithFlag(true);

    setTimerWithFlag(false);
    bigImages_.clear();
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
    const auto show = [this, file](const QImage& slide) {
        shownFile_ = file;
        backgroundLayer_.changeTo(slide,
                                  hasVariedTransitions_ && !file.isEmpty() ? randomStyle() : Transition::Style{});
    };
    const auto prepare = [this, pixels, show](const QImage& picture) {
        const QImage fallback = picture.isNull() ? zv::renderImage("album_normal", kDefaultPixels) : QImage();
        const auto makeSlide = [=] {
            const QImage source = picture.isNull() ? zv::blurred(zv::blurred(fallback)) : picture;
            return zv::aspectFilled(zv::veiled(source, zv::theme::withAlpha(Qt::black, 1 - kPictureOpacity)), pixels);
        };
        zv::runInBackground(this, makeSlide, pictureLoad_.also(show));
    };
    zv::ImageLoader::loadFile(file, pixels, {this, pictureLoad_.only(prepare)});
}
