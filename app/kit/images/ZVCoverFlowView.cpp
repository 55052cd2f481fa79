#include "app/kit/images/ZVCoverFlowView.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "app/kit/views/ZVMaskView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <span>

using namespace zv;

namespace {

constexpr QSize kViewSize{810, 225};
constexpr QSize kContainerSize{770, 200};
constexpr int kContainerTop = 20;

// Within the container.
constexpr QRectF kMiddle{125, 0, 520, 200};
constexpr QRectF kLeft{0, 15, 442.5, 170};
constexpr QRectF kRight{327.5, 15, 442.5, 170};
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

/// Qt shares a taller fill out among threads, and waking them costs several times as much as the fill itself.
constexpr int kBandRows = 40;

} // namespace

ZVCoverFlowView::ZVCoverFlowView(QWidget* parent) : QWidget(parent), move_([this] { update(); }, 1)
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
    for (const QString& url : imageUrls) {
        auto picture = std::make_unique<RemotePicture>();
        picture->setUrl(url, "baner");
        connect(picture.get(), &RemotePicture::changed, this, qOverload<>(&QWidget::update));
        banners_.push_back({std::move(picture), {}});
    }
    selectIndex_ = 0;
    move_.jumpTo(1);
    timer_.stop();
    setTimerWithFlag(isVisible() && !isHovered_);
    update();
}

bool ZVCoverFlowView::isNear(int index) const
{
    constexpr int kReach = 2;
    const int distance = std::abs(index - selectIndex_);
    return std::min(distance, itemNumber() - distance) <= kReach;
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

ZVCoverFlowView::Pose ZVCoverFlowView::currentPose(int index) const
{
    const Pose& from = banners_[index].from;
    const Pose to = restingPose(index);
    const qreal share = move_.value();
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

void ZVCoverFlowView::select(int index)
{
    if (wrapped(index) == selectIndex_)
        return;
    for (int i = 0; i < itemNumber(); ++i)
        banners_[i].from = currentPose(i);
    selectIndex_ = wrapped(index);
    move_.jumpTo(0);
    move_.moveTo(1, kMoveTime);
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
        isHovered_ = type == QEvent::Enter;
        setTimerWithFlag(isVisible() && !isHovered_ && type != QEvent::Hide);
        update();
    }
    return QWidget::event(event);
}

void ZVCoverFlowView::paintBanners(QPainter& painter)
{
    std::vector<std::pair<Pose, RemotePicture*>> layers;
    for (int i = 0; i < itemNumber(); ++i) {
        // The three in view and the next on either side are fetched, not every banner that a reply names.
        if (isNear(i))
            banners_[i].picture->prepare((kMiddle.size() * devicePixelRatio()).toSize());
        layers.emplace_back(currentPose(i), banners_[i].picture.get());
    }
    std::ranges::stable_sort(layers, {}, [](const auto& layer) { return layer.first.depth; });

    // The carousel turns all day, so no pixel is painted that a nearer banner would cover.
    const auto seenUnder = [&](std::size_t firstNearer) {
        QRegion seen = rect();
        for (const auto& layer : std::span(layers).subspan(firstNearer))
            seen -= layer.first.rect.toRect().adjusted(1, kBannerRadius, -1, -kBannerRadius);
        return seen;
    };
    for (const QRect& gap : seenUnder(0))
        painter.fillRect(gap, theme::kPage);

    const int bandHeight = qRound(kBandRows / devicePixelRatio());
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const auto& [pose, picture] = layers[index];
        const QRect frame = pose.rect.toRect();
        const QRegion seen = seenUnder(index + 1);
        for (int top = frame.top(); top <= frame.bottom(); top += bandHeight) {
            const QRegion band = seen & QRect(frame.x(), top, frame.width(), bandHeight);
            if (band.isEmpty())
                continue;
            painter.setClipRegion(band);
            picture->paint(painter, frame, kBannerRadius);
            if (pose.veil > 0)
                paintRoundedBox(painter, frame, kBannerRadius, theme::withAlpha(Qt::black, pose.veil));
        }
    }
    painter.setClipping(false);
}

void ZVCoverFlowView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBanners(painter);
    for (int i = 0; i < itemNumber(); ++i)
        paintPill(painter, dotRect(i), i == selectIndex_ ? theme::kAccent : theme::withAlpha(Qt::white, 0.7));
    if (isHovered_ && itemNumber() > 1)
        paintArrows(painter);
}

void ZVCoverFlowView::paintArrows(QPainter& painter) const
{
    const QRectF middle = bannerRect(selectIndex_);
    const qreal reach = (kContainerSize.width() - kArrowSide) / 2.0 - theme::kPageMargin / 2.0;
    for (const int direction : {-1, 1}) {
        QRectF arrow(0, 0, kArrowSide, kArrowSide);
        arrow.moveCenter(middle.center() + QPointF(direction * reach, 0));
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
