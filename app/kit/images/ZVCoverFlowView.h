#pragma once

#include "app/kit/theme/Glide.h"

#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <vector>

/// The banner carousel, 810 × 225: one banner large in the middle, its neighbours dimmed behind it, and a dot for
/// each. It advances every 2.5 s unless it is hidden or under the pointer. It can serve as a section header as it is.
class ZVCoverFlowView : public QWidget {
    Q_OBJECT

public:
    explicit ZVCoverFlowView(QWidget* parent = nullptr);

    /// One banner for each picture address; the first takes the middle.
    void setItems(const QStringList& imageUrls);
    void clearUIItemsDisplay() { setItems({}); }

    [[nodiscard]] int itemNumber() const { return static_cast<int>(banners_.size()); }
    [[nodiscard]] int selectIndex() const { return selectIndex_; }
    [[nodiscard]] int selectLeft() const { return wrapped(selectIndex_ - 1); }
    [[nodiscard]] int selectRight() const { return wrapped(selectIndex_ + 1); }

    /// Where a banner comes to rest, and where its dot is.
    [[nodiscard]] QRectF bannerRect(int index) const;
    [[nodiscard]] QRectF dotRect(int index) const;
    [[nodiscard]] QSize sizeHint() const override;
    /// The bytes of the banners' pictures that the carousel holds.
    [[nodiscard]] qsizetype heldBytes() const;
    /// Whether the banner at `index` shows its own picture, not the placeholder.
    [[nodiscard]] bool hasPicture(int index) const { return banners_.at(std::size_t(index)).hasPicture; }

Q_SIGNALS:
    /// The middle banner was clicked; `index` is its place among the items.
    void showDetail(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// How a banner looks at one moment.
    struct Pose {
        QRectF rect;
        qreal veil = 0;
        qreal depth = 0; ///< greater is nearer
    };
    /// Each banner keeps its picture once: painted at the middle's size with its rounded corners, as the middle
    /// shows it, and the side's picture is made from that one. Nothing else holds the picture. Every banner near the
    /// middle keeps the middle's copy, as each comes there within a few turns and it would be decoded again; the veiled
    /// copy is kept only from when the banner first moves to a side until it leaves the last.
    struct Banner {
        QString url;
        std::unique_ptr<QObject> request; ///< its picture is on its way while this lives
        bool hasPicture = false;          ///< else `middle` shows the placeholder
        bool hasFailed = false;
        QPixmap middle; ///< clear, for the middle
        QPixmap side;   ///< veiled, for a side and the way to or from it
        Pose from;
    };

    [[nodiscard]] int wrapped(int index) const;
    /// The banner's place counted from the middle, the shorter way round: 1 is the right side, -1 the left.
    [[nodiscard]] int offset(int index) const;
    /// In view, or next to come into it.
    [[nodiscard]] bool isNear(int index) const { return std::abs(offset(index)) <= 2; }
    /// At a side, or in the middle, which goes to a side at the next turn.
    [[nodiscard]] bool keepsSide(int index) const { return std::abs(offset(index)) <= 1; }
    [[nodiscard]] Pose restingPose(int index) const;
    /// Where a banner is when `share` of the move is done.
    [[nodiscard]] Pose poseAt(int index, qreal share) const;
    [[nodiscard]] Pose currentPose(int index) const { return poseAt(index, move_.value()); }
    void select(int index);
    /// Repaints where the banners were at the last frame and where they are now, and nothing else.
    void updateMovingBanners();
    [[nodiscard]] QRect arrowRect(int direction) const;
    void setTimerWithFlag(bool running);
    void paintBanners(QPainter& painter, const QRegion& area);
    /// Asks for the banner's picture at the screen's pixel ratio unless it is here or on its way.
    void fetch(int index);
    void receive(int index, const QImage& picture);
    /// The banner at the middle's size, clear, or at the side's, veiled; made when first asked for and again only when
    /// the picture or the screen's pixel ratio changes.
    const QPixmap& sprite(Banner& banner, bool isMiddle);
    /// Paints the banner where it lies within `area`.
    void paintBanner(QPainter& painter, Banner& banner, const Pose& pose, const QRect& area);
    void paintArrows(QPainter& painter, const QRegion& area) const;

    std::vector<Banner> banners_;
    int selectIndex_ = 0;
    bool isHovered_ = false;
    zv::Glide move_;
    /// How far the move had come when the banners were last asked to be repainted.
    qreal shownShare_ = 1;
    zv::Timer timer_;
};

/// A section header that hosts the carousel.
class ZVCoverFlowCell : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Takes the carousel in, unless it is here already.
    void setCoverFlowView(ZVCoverFlowView& carousel);
};
