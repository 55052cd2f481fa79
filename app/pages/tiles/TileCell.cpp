/*
 * Holds a tile's item and draws its cover, and turns pointer positions and clicks into hover state
 * and showDetail. setObjectItem refills the same widget for each new item and calls bind last,
 * when object() already returns that item, because overrides rely on it.
 */
#include "app/pages/tiles/TileCell.h"

#include "app/kit/text/Label.h"

#include <QMouseEvent>
#include <QPainter>

namespace zv {

TileCell::TileCell(const Frames& frames, QWidget* parent)
    : CollectionCell(parent), frames_(frames),
      txtTitle_(addLabel("txtTitle", frames.title, theme::kFontLarge, theme::kTitle))
{
    setObjectName("tile");
    setFixedSize(frames.size);
    setCursor(Qt::PointingHandCursor);
    connect(&picture_, &RemotePicture::changed, this, [this] { update(frames_.cover); });
}

Label* TileCell::addLabel(const QString& name, const QRect& frame, int fontSize, const QColor& colour)
{
    auto* label = new Label({}, fontSize, colour, this);
    label->setObjectName(name);
    label->setGeometry(frame);
    return label;
}

void TileCell::setObjectItem(const OnlineItemPtr& item)
{
    // A new item cancels a press begun on the old one, so the release cannot open something the
    // user did not press. Refilling with the same item keeps the press.
    if (std::exchange(object_, item) != item)
        isPressed_ = false;
    txtTitle_->setText(item->title());
    setAccessibleName(txtTitle_->text());
    picture_.setUrl(item->imageUrl, "normalcell");
    bind(*item);
    update();
}

void TileCell::mouseIsEnteredOrExited(std::optional<QPoint> pointer)
{
    const bool inside = pointer && frames_.hoverArea.contains(*pointer);
    // Moves within the same state cost no repaint.
    if (std::exchange(isEntered_, inside) != inside) {
        hoverChanged();
        update();
    }
}

void TileCell::paintCover(QPainter& painter)
{
    picture_.paint(painter, frames_.cover, frames_.coverRadius);
    if (isPressed_)
        tintCover(painter, theme::withAlpha(Qt::black, 0.15));
}

void TileCell::tintCover(QPainter& painter, const QBrush& brush) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(frames_.cover, frames_.coverRadius, frames_.coverRadius);
}

void TileCell::mousePressEvent(QMouseEvent* event)
{
    // An ignored press passes on to the parent widget.
    if (event->button() != Qt::LeftButton || !object_)
        return event->ignore();
    isPressed_ = true;
    update(frames_.cover);
}

void TileCell::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release that ends a press on this tile counts. The second press of a double click
    // arrives as a double-click event, which does nothing, so the item opens once.
    if (event->button() != Qt::LeftButton || !std::exchange(isPressed_, false))
        return;
    update(frames_.cover);
    // Letting go outside the tile cancels the click.
    if (rect().contains(event->position().toPoint())) {
        mouseIsEnteredOrExited(std::nullopt);
        Q_EMIT showDetail(OnlineItemPtr(object_)); // a copy: the page may refill this tile meanwhile
    }
}

} // namespace zv
