#pragma once

#include "app/kit/collection/CollectionCell.h"
#include "app/kit/images/RemotePicture.h"
#include "catalogue/items/OnlineItemInfo.h"

#include <optional>

namespace zv {

class Label;

/// What every tile of a catalogue grid has: an item, its cover, its title, and a click that asks to open it.
/// A tile has a fixed size, and shows nothing of an earlier item.
class TileCell : public CollectionCell {
    Q_OBJECT

public:
    void setObjectItem(const OnlineItemPtr& item);
    [[nodiscard]] const OnlineItemPtr& object() const { return object_; }

    /// Where the pointer is, in the tile's coordinates. The host tells, since scrolling moves tiles under a resting
    /// pointer without any mouse event.
    void mouseIsEnteredOrExited(std::optional<QPoint> pointer);
    [[nodiscard]] bool isEntered() const { return isEntered_; }

    [[nodiscard]] QString strURL() const { return picture_.source(); }
    [[nodiscard]] bool isCoverLoaded() const { return picture_.isLoaded(); }
    [[nodiscard]] QRect coverRect() const { return frames_.cover; }

Q_SIGNALS:
    void showDetail(const OnlineItemPtr& item);

protected:
    struct Frames {
        QSize size;
        QRect cover;
        qreal coverRadius;
        QRect title;
        QRect hoverArea;
    };

    TileCell(const Frames& frames, QWidget* parent);

    /// Shows what the tile has of its new item besides cover and title.
    virtual void bind(const OnlineItemInfo&) {}
    virtual void hoverChanged() {}

    void paintCover(QPainter& painter);
    /// Lays a colour or gradient over the cover, within its corners.
    void tintCover(QPainter& painter, const QBrush& brush) const;
    Label* addLabel(const QString& name, const QRect& frame, int fontSize, const QColor& colour);

    [[nodiscard]] Label& txtTitle() const { return *txtTitle_; }
    [[nodiscard]] bool isPressed() const { return isPressed_; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent*) override { mouseIsEnteredOrExited(std::nullopt); }

private:
    const Frames frames_;
    Label* const txtTitle_;
    OnlineItemPtr object_;
    RemotePicture picture_;
    bool isEntered_ = false;
    bool isPressed_ = false;
};

} // namespace zv
