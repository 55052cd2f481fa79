/*
 * Shows the playing song's picture in a strip or a column, and passes the strip's button click up
 * as the panel's own signal. The strip places its children by hand at each resize;
 * hasRoomForLabels decides the inset, the labels and the background together, so the three change
 * at the same width.
 */
#include "app/kit/views/ZVSelectTabView.h"

#include "app/kit/text/Label.h"
#include "app/kit/views/ZVMaskView.h"
#include "app/kit/views/ZVSelectImageRangeView.h"
#include "app/kit/views/ZVView.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace zv;

namespace {

constexpr int kInset = 8;
constexpr int kLabelHeight = 20;

} // namespace

ZVTabHorizontalView::ZVTabHorizontalView(QWidget* parent)
    : QWidget(parent), smallImageView(new ZVSelectImageRangeView(this)),
      labelTitle(new Label({}, theme::kFontBody, theme::kText, this)),
      labelArtist(new Label({}, theme::kFontSmall, theme::kTextMuted, this))
{
    smallImageView->setObjectName("singerImage");
    smallImageView->setAccessibleName("歌曲封面");
}

bool ZVTabHorizontalView::hasRoomForLabels() const
{
    // A strip 60 high needs a width of 120: 200 by 60 shows the labels, 60 by 60 the picture
    // alone.
    return width() >= 2 * height();
}

void ZVTabHorizontalView::paintEvent(QPaintEvent*)
{
    if (!hasRoomForLabels())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), theme::kPanel);
    painter.fillRect(0, 0, width(), 1, theme::kBorder);
}

void ZVTabHorizontalView::resizeEvent(QResizeEvent*)
{
    const int inset = hasRoomForLabels() ? kInset : 0;
    // At 200 by 60 the side is 60 - 16 = 44 and the picture sits at (8, 8); at 60 by 60 it fills
    // the strip.
    const int side = std::min(width(), height()) - 2 * inset;
    smallImageView->setGeometry(inset, (height() - side) / 2, side, side);

    // The labels start one strip height from the left, past the picture's square. At 200 by 60 the
    // title is at (60, 10), 132 wide, and the artist 20 lower.
    const QRect upperLine(height(), height() / 2 - kLabelHeight, width() - height() - kInset, kLabelHeight);
    labelTitle->setGeometry(upperLine);
    labelArtist->setGeometry(upperLine.translated(0, kLabelHeight));
    labelTitle->setVisible(hasRoomForLabels());
    labelArtist->setVisible(hasRoomForLabels());
}

ZVTabVerticalView::ZVTabVerticalView(QWidget* parent) : QWidget(parent), lagerImageView(new ZVSelectImageRangeView)
{
    auto* lineView = new ZVView;
    lineView->setBackgroundColor(theme::kBorder);
    lineView->setFixedHeight(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(lineView);
    // Adding them to the layout gives both widgets their parent; the stretch leaves the picture
    // all the height under the line.
    column->addWidget(lagerImageView, 1);
}

ZVSelectTabView::ZVSelectTabView(QWidget* parent) : QWidget(parent), horizontalView(new ZVTabHorizontalView(this))
{
    fillParent(*horizontalView);
    connect(horizontalView->smallImageView, &ZVSelectImageRangeView::buttonClick, this, &ZVSelectTabView::mouseClick);
}

void ZVSelectTabView::setSingerImage(const QImage& image)
{
    horizontalView->smallImageView->setImage(image, "album_normal");
}

void ZVSelectTabView::setSingerImageFile(const QString& path)
{
    horizontalView->smallImageView->setImageWithFile(path, "album_normal");
}
