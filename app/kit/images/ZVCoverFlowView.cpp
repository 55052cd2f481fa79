#include "app/kit/images/ZVCoverFlowView.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "app/kit/views/ZVMaskView.h"
#include "platform/image/ImageLoader.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

using namespace zv;

namespace {

constexpr QSize kViewSize{810, 225};
constexpr QSize kContainerSize{770, 200};
constexpr int kContainerTop = 20;

// Within the container.
constexpr QRectF kMiddle{125, 0, 520, 200};
// The side banners lie on whole pixels and are as wide as each other, so that one picture of a banner serves at
// either side: a banner that passes from the right to the left is not painted anew.
constexpr QRectF kLeft{0, 15, 443, 170};
constexpr QRectF kRight{327, 15, 443, 170};
constexpr QRectF kAway{380, 100, 0, 0};

constexpr qreal kSideVeil = 0.3;
constexpr int kBannerRadius = 8;
constexpr int kDotSide = 8;
constexpr int kDotStep = 18;
constexpr int kDotTop = kContainerTop + kContainerSize.height() - 2 * kDotSide;
constexpr int kArrowSide = 28;
constexpr std::chrono::milliseconds kAdvanceInterval{2500};
constexpr std::chrono::milliseconds kMoveTime{400};
/// The home page turns its banners all day: ten frames for a move that slows to its end look as smooth as sixteen.
constexpr std::chrono::milliseconds kFrameInterval{40};

/// The veil over a banner in a move, as `paintRoundedBox` would paint it. All but its corners are plain rectangles,
/// and a corner is the corner of a small box: a curve as long as the banner costs more than all the rest.
void paintVeil(QPainter& painter, const QRect& frame, const QColor& veil)
{
    constexpr int r = kBannerRadius;
    if (frame.width() <= 2 * r || frame.height() <= 2 * r)
        return paintRoundedBox(painter, frame, r, veil);
    painter.fillRect(frame.adjusted(0, r, 0, -r), veil);
    painter.fillRect(frame.adjusted(r, 0, -r, r - frame.height()), veil);
    painter.fillRect(frame.adjusted(r, frame.height() - r, -r, 0), veil);
    const QRectF reached = painter.clipBoundingRect();
    for (const int x : {frame.left(), frame.right() + 1 - r}) {
        for (const int y : {frame.top(), frame.bottom() + 1 - r}) {
            const QRect corner(x, y, r, r);
            if (!reached.isEmpty() && !reached.intersects(corner))
                continue;
            painter.save();
            painter.setClipRect(corner, Qt::IntersectClip);
            paintRoundedBox(painter, QRect(x == frame.left() ? x : x - r, y == frame.top() ? y : y - r, 2 * r, 2 * r),
                            r, veil);
            painter.restore();
        }
    }
}

/// A banner painted once at one of its resting sizes, with its rounded corners and its veil.
QPixmap spriteOf(const QPixmap& picture, QSize size, qreal ratio, qreal veil)
{
    QPixmap sprite(size * ratio);
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    const QRect frame(QPoint(), size);
    // In bands, as the carousel paints: one is made at each turn, and Qt would wake its pool of threads for it.
    paintInBands(painter, frame, [&] {
        paintCover(painter, frame, picture, kBannerRadius);
        if (veil > 0)
            paintRoundedBox(painter, frame, kBannerRadius, theme::withAlpha(Qt::black, veil));
    });
    return sprite;
}

} // namespace

ZVCoverFlowView::ZVCoverFlowView(QWidget* parent) : QWidget(parent), move_([this] { updateMovingBanners(); }, 1)
{
    setObjectName("coverFlowView");
    setAccessibleName("轮播");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    resize(kViewSize);
    move_.setFrameInterval(kFrameInterval);
}

void ZVCoverFlowView::setItems(const QStringList& imageUrls)
{
    banners_.clear();
    banners_.resize(imageUrls.size());
    for (qsizetype i = 0; i < imageUrls.size(); ++i) {
        banners_[i].url = imageUrls[i];
        banners_[i].hasFailed = imageUrls[i].isEmpty();
    }
    selectIndex_ = 0;
    move_.jumpTo(1);
    shownShare_ = 1;
    timer_.stop();
    setTimerWithFlag(isVisible() && !isHovered_);
    update();
}

int ZVCoverFlowView::offset(int index) const
{
    const int step = wrapped(index - selectIndex_);
    return step > itemNumber() / 2 ? step - itemNumber() : step;
}

int ZVCoverFlowView::wrapped(int index) const
{
    return banners_.empty() ? 0 : (index + itemNumber()) % itemNumber();
}

ZVCoverFlowView::Pose ZVCoverFlowView::restingPose(int index) const
{
    Pose pose{kAway, kSideVeil, 0};
    if (index == selectIndex_)
        pose = {kMiddle, 0, 3};
    else if (index == selectLeft())
        pose = {kLeft, kSideVeil, 2};
    else if (index == selectRight())
        pose = {kRight, kSideVeil, 2};
    pose.rect.translate((width() - kContainerSize.width()) / 2, kContainerTop);
    return pose;
}

ZVCoverFlowView::Pose ZVCoverFlowView::poseAt(int index, qreal share) const
{
    const Pose& from = banners_[index].from;
    const Pose to = restingPose(index);
    return {QRectF(from.rect.topLeft() * (1 - share) + to.rect.topLeft() * share,
                   from.rect.size() * (1 - share) + to.rect.size() * share),
            std::lerp(from.veil, to.veil, share), std::lerp(from.depth, to.depth, share)};
}

QRectF ZVCoverFlowView::bannerRect(int index) const
{
    return restingPose(index).rect;
}

QRectF ZVCoverFlowView::dotRect(int index) const
{
    const int rowWidth = kDotStep * (itemNumber() - 1) + kDotSide;
    return QRectF((width() - rowWidth) / 2 + kDotStep * index, kDotTop, kDotSide, kDotSide);
}

QSize ZVCoverFlowView::sizeHint() const
{
    return kViewSize;
}

qsizetype ZVCoverFlowView::heldBytes() const
{
    qsizetype bytes = 0;
    for (const Banner& banner : banners_) {
        for (const QPixmap* sprite : {&banner.middle, &banner.side})
            bytes += qsizetype(sprite->width()) * sprite->height() * sprite->depth() / 8;
    }
    return bytes;
}

void ZVCoverFlowView::select(int index)
{
    if (wrapped(index) == selectIndex_)
        return;
    for (int i = 0; i < itemNumber(); ++i)
        banners_[i].from = currentPose(i);
    update(dotRect(selectIndex_).toAlignedRect());
    selectIndex_ = wrapped(index);
    update(dotRect(selectIndex_).toAlignedRect());
    // A banner out of reach is not drawn until it comes near again, by when its picture is back from the disk;
    // keeping it would let the carousel hold every banner it has ever shown.
    for (int i = 0; i < itemNumber(); ++i) {
        if (!isNear(i)) {
            Banner& banner = banners_[i];
            banner = {.url = banner.url, .hasFailed = banner.url.isEmpty(), .from = banner.from};
        }
    }
    // The new move starts where the banners are now, which a repaint already asked for shows.
    move_.jumpTo(0);
    shownShare_ = 0;
    move_.moveTo(1, kMoveTime);
}

void ZVCoverFlowView::updateMovingBanners()
{
    // The page beside the banners, the dots outside them and the page's scroller over the right margin stay as they
    // are.
    QRegion moved;
    const qreal share = move_.value();
    for (int i = 0; i < itemNumber(); ++i) {
        const QRectF before = poseAt(i, shownShare_).rect;
        const QRectF now = poseAt(i, share).rect;
        if (before != now)
            moved += before.toAlignedRect().united(now.toAlignedRect());
    }
    shownShare_ = share;
    update(moved);
    // The move has ended: the veiled copy of the banner that left the sides is made again, from its clear one, when
    // it next comes to one.
    if (!move_.isRunning()) {
        for (int i = 0; i < itemNumber(); ++i) {
            if (!keepsSide(i))
                banners_[i].side = {};
        }
    }
}

void ZVCoverFlowView::setTimerWithFlag(bool running)
{
    if (!running || banners_.empty())
        timer_.stop();
    else if (!timer_.isActive())
        timer_.startRepeating(kAdvanceInterval, [this] { select(selectIndex_ + 1); });
}

bool ZVCoverFlowView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::Show || type == QEvent::Hide) {
        const bool wasHovered = isHovered_;
        isHovered_ = type == QEvent::Enter;
        setTimerWithFlag(isVisible() && !isHovered_ && type != QEvent::Hide);
        // Another page or a minimised window: the veiled pictures are made again from the clear ones when next
        // painted.
        if (type == QEvent::Hide) {
            for (Banner& banner : banners_)
                banner.side = {};
        }
        if (isHovered_ != wasHovered) {
            update(arrowRect(-1));
            update(arrowRect(1));
        }
    }
    return QWidget::event(event);
}

void ZVCoverFlowView::fetch(int index)
{
    Banner& banner = banners_[index];
    const qreal ratio = devicePixelRatio();
    if (banner.request || banner.hasFailed || (banner.hasPicture && banner.middle.devicePixelRatio() == ratio))
        return;
    const QSize pixelSize = (kMiddle.size() * ratio).toSize();
    ImageLoader& loader = ImageLoader::sharedImageLoader();
    if (const QImage picture = loader.cached(banner.url, pixelSize); !picture.isNull())
        return receive(index, picture);
    banner.request = std::make_unique<QObject>();
    loader.load(banner.url, pixelSize,
                {banner.request.get(),
                 [this, index](const QImage& picture) {
                     receive(index, picture);
                     // Most come for a banner that is not in view yet.
                     update(currentPose(index).rect.toAlignedRect());
                 }},
                ImageLoader::Keeping::ByCaller);
}

void ZVCoverFlowView::receive(int index, const QImage& picture)
{
    Banner& banner = banners_[index];
    banner.request.reset();
    // A picture that did not come leaves the placeholder; one that was shown stays until a new one is here.
    if (picture.isNull()) {
        banner.hasFailed = true;
        return;
    }
    const qreal ratio = devicePixelRatio();
    banner.middle = spriteOf(QPixmap::fromImage(picture), kMiddle.toRect().size(), ratio, 0);
    banner.hasPicture = true;
    banner.side = {};
}

const QPixmap& ZVCoverFlowView::sprite(Banner& banner, bool isMiddle)
{
    const qreal ratio = devicePixelRatio();
    if (banner.middle.isNull() || (!banner.hasPicture && banner.middle.devicePixelRatio() != ratio)) {
        // Drawn for this banner alone: a placeholder the size of a banner is no icon to keep.
        const QSize size = (kMiddle.size() * ratio).toSize();
        const QImage placeholder =
            renderImage("baner", imageSize("baner").scaled(size, Qt::KeepAspectRatioByExpanding));
        banner.middle = spriteOf(QPixmap::fromImage(placeholder), kMiddle.toRect().size(), ratio, 0);
        banner.side = {};
    }
    if (isMiddle)
        return banner.middle;
    if (banner.side.isNull() || banner.side.devicePixelRatio() != ratio)
        banner.side = spriteOf(banner.middle, kLeft.toRect().size(), ratio, kSideVeil);
    return banner.side;
}

/// At rest a banner is a copy of its sprite, pixel for pixel. While it moves it is a sprite stretched without
/// smoothing, which is not seen in the few frames of a move and keeps each of them cheap: the side's while it stays
/// veiled, else the middle's under as much of the veil as it has. So a banner needs two sprites at most, not one for
/// each size and veil.
void ZVCoverFlowView::paintBanner(QPainter& painter, Banner& banner, const Pose& pose, const QRect& area)
{
    const QRect frame = pose.rect.toRect();
    const QRect part = frame & area;
    if (part.isEmpty())
        return;
    const bool isSideVeiled = pose.veil == kSideVeil;

    if (pose.rect.size() == (isSideVeiled ? kLeft : kMiddle).size() && (pose.veil == 0 || isSideVeiled)) {
        const QPixmap& still = sprite(banner, !isSideVeiled);
        return paintInBands(painter, part, [&] { painter.drawPixmap(frame.topLeft(), still); });
    }
    // Only a banner on its way to or from the middle is veiled in part.
    const bool isPartlyVeiled = pose.veil > 0 && !isSideVeiled;
    const QPixmap& moving = sprite(banner, !isSideVeiled);
    paintInBands(painter, part, [&] {
        painter.drawPixmap(frame, moving);
        if (isPartlyVeiled)
            paintVeil(painter, frame, theme::withAlpha(Qt::black, pose.veil));
    });
}

void ZVCoverFlowView::paintBanners(QPainter& painter, const QRegion& area)
{
    std::vector<std::pair<Pose, Banner*>> layers;
    for (int i = 0; i < itemNumber(); ++i) {
        // The three in view and the next on either side are fetched, not every banner that a reply names.
        if (isNear(i))
            fetch(i);
        layers.emplace_back(currentPose(i), &banners_[i]);
    }
    std::ranges::stable_sort(layers, {}, [](const auto& layer) { return layer.first.depth; });

    // A banner is opaque but for its rounded corners. Each is painted only where no banner in front of it covers it,
    // and the page only between them: the carousel turns all day.
    const auto solid = [](const QRectF& rect) {
        const QRect box = rect.toRect();
        return QRegion(box.adjusted(1, kBannerRadius, -1, -kBannerRadius)) +
               QRegion(box.adjusted(kBannerRadius, 1, -kBannerRadius, -1));
    };
    QRegion covered;
    std::vector<QRegion> shown(layers.size());
    for (std::size_t i = layers.size(); i-- > 0;) {
        const QRectF& rect = layers[i].first.rect;
        if (rect.isEmpty())
            continue;
        shown[i] = (area & rect.toAlignedRect()) - covered;
        covered += solid(rect);
    }
    for (const QRect& gap : area - covered)
        paintInBands(painter, gap, [&] { painter.fillRect(gap, theme::kPage); });

    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (const QRect& part : shown[i])
            paintBanner(painter, *layers[i].second, layers[i].first, part);
    }
}

void ZVCoverFlowView::paintEvent(QPaintEvent* event)
{
    const QRegion& area = event->region();
    QPainter painter(this);
    paintBanners(painter, area);
    for (int i = 0; i < itemNumber(); ++i) {
        if (area.intersects(dotRect(i).toAlignedRect()))
            paintPill(painter, dotRect(i), i == selectIndex_ ? theme::kAccent : theme::withAlpha(Qt::white, 0.7));
    }
    if (isHovered_ && itemNumber() > 1)
        paintArrows(painter, area);
}

QRect ZVCoverFlowView::arrowRect(int direction) const
{
    const qreal reach = (kContainerSize.width() - kArrowSide) / 2.0 - theme::kPageMargin / 2.0;
    QRectF arrow(0, 0, kArrowSide, kArrowSide);
    arrow.moveCenter(bannerRect(selectIndex_).center() + QPointF(direction * reach, 0));
    return arrow.toAlignedRect();
}

void ZVCoverFlowView::paintArrows(QPainter& painter, const QRegion& area) const
{
    for (const int direction : {-1, 1}) {
        const QRect arrow = arrowRect(direction);
        if (!area.intersects(arrow))
            continue;
        paintPill(painter, arrow, theme::kVeil);
        paintImageCentred(painter, arrow, direction < 0 ? "previous_page_hover" : "next_page_hover");
    }
}

void ZVCoverFlowView::mousePressEvent(QMouseEvent* event)
{
    if (banners_.empty() || event->button() != Qt::LeftButton)
        return event->ignore();
    const QRectF middle = bannerRect(selectIndex_);
    const QPointF point = event->position();
    if (middle.contains(point))
        Q_EMIT showDetail(selectIndex_);
    else if (point.x() < middle.left())
        select(selectIndex_ - 1);
    else if (point.x() > middle.right())
        select(selectIndex_ + 1);
}

void ZVCoverFlowView::mouseMoveEvent(QMouseEvent* event)
{
    constexpr QMarginsF kReach{4, 4, 4, 4};
    for (int i = 0; i < itemNumber(); ++i) {
        if (dotRect(i).marginsAdded(kReach).contains(event->position()))
            select(i);
    }
}

void ZVCoverFlowCell::setCoverFlowView(ZVCoverFlowView& carousel)
{
    if (carousel.parentWidget() == this)
        return;
    carousel.setParent(this);
    fillParent(carousel);
    carousel.show();
}
