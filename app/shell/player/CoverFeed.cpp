/*
 * Passes the song's picture from `followPicture` through the image loader to the receiver. A new
 * path is only noted in `wanted_` while the view is hidden; the Show event then fetches it.
 */
#include "app/shell/player/CoverFeed.h"

#include "app/kit/Icons.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/PictureTransition.h"
#include "platform/image/ImageLoader.h"

#include <QEvent>
#include <QWidget>

CoverFeed::CoverFeed(QWidget& view, int side, Receiver receiver)
    : QObject(&view), view_(view), side_(side), receiver_(std::move(receiver))
{
    view_.installEventFilter(this);
    zv::nowPlaying::followPicture(this, [this](const QString& path) {
        wanted_ = path;
        if (view_.isVisible())
            updateAlbumImage();
    });
}

bool CoverFeed::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        updateAlbumImage();
    return false;
}

void CoverFeed::updateAlbumImage()
{
    // `requested_` starts out unset, which differs even from an empty path, so the first call goes
    // through and delivers the placeholder. Later calls with the same path stop here.
    if (std::exchange(requested_, wanted_) == wanted_)
        return;
    const QSize pixels = QSize(side_, side_) * view_.devicePixelRatio();
    const auto deliver = [this, pixels](const QImage& picture) {
        receiver_(picture.isNull() ? zv::renderImage("album_normal", pixels) : zv::aspectFilled(picture, pixels));
    };
    zv::ImageLoader::loadFile(wanted_, pixels, {this, load_.only(deliver)});
}
