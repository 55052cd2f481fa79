/*
 * Shows a row of page buttons between a previous and a next arrow. `setNumberPages` builds the row
 * and `setCurrentPage` then gives each slot its page, so it has to be called after every rebuild.
 * A click only emits `pageNumberChange` with the wanted page; the row itself changes when
 * `setCurrentPage` is called.
 */
#include "app/kit/navigation/ZVPageFlipView.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr QSize kItemSize{40, 30};
constexpr int kItemStep = 45;
constexpr int kMostSlots = 9;
// Pages count from 1, so 0 cannot be mistaken for one.
constexpr int kEllipsis = 0;
constexpr QColor kRestingFace{237, 237, 237};

/// The page that a slot shows, counting slots from 1, or kEllipsis.
int pageInSlot(int slot, int current, int pages)
{
    constexpr int kEdgePages = 4;
    constexpr int kMiddleSlot = 5;
    // With fewer than nine pages there is a slot for each, and nothing is left out.
    if (pages < kMostSlots || slot == 1)
        return slot;
    if (slot == kMostSlots)
        return pages;
    // Near the start, page 3 of 20 gives 1 2 3 4 5 6 7 … 20.
    if (current <= kEdgePages)
        return slot == kMostSlots - 1 ? kEllipsis : slot;
    if (slot == 2)
        return kEllipsis;
    // Near the end, page 18 of 20 gives 1 … 14 15 16 17 18 19 20; slot 3 is 20 - 9 + 3 = 14.
    if (current > pages - kEdgePages)
        return pages - kMostSlots + slot;
    // Elsewhere the current page sits in the fifth slot: page 10 of 20 gives 1 … 8 9 10 11 12 …
    // 20.
    return slot == kMostSlots - 1 ? kEllipsis : current - kMiddleSlot + slot;
}

} // namespace

ZVPageFlipViewItem::ZVPageFlipViewItem(QWidget* parent) : PressControl(parent)
{
    setFont(theme::font(theme::kFontSmall));
    setFixedSize(kItemSize);
}

void ZVPageFlipViewItem::setImageName(const QString& name)
{
    imageName_ = name;
    number_ = 0;
    setObjectName(name);
    update();
}

void ZVPageFlipViewItem::setNumber(int number)
{
    // An item shows either a picture or a number, and `paintEvent` tells them apart by whether
    // this name is empty.
    imageName_.clear();
    number_ = number;
    setTitle(QString::number(number));
    setObjectName("page:" + title());
}

void ZVPageFlipViewItem::setIsSelected(bool selected)
{
    isSelected_ = selected;
    update();
}

void ZVPageFlipViewItem::setIsCanSelected(bool can)
{
    isCanSelected_ = can;
    setCursor(can ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void ZVPageFlipViewItem::paintEvent(QPaintEvent*)
{
    const bool lit = isSelected_ || isDown();
    QPainter painter(this);
    // Set before the pill is painted, so that face and picture fade together. This dims an arrow
    // at its end and the ellipsis, but not the current page, which has no picture.
    if (!isCanSelected_ && !imageName_.isEmpty())
        painter.setOpacity(theme::kDisabledOpacity);
    paintPill(painter, rect(),
              lit                             ? theme::kAccentDeep
              : isHovered() && isCanSelected_ ? theme::kBorder
                                              : kRestingFace);
    if (imageName_.isEmpty())
        paintText(painter, rect(), title(), font(), lit ? theme::kOnDark : theme::kText, Qt::AlignCenter);
    else
        paintImageCentred(painter, rect(), imageName_);
}

ZVPageFlipView::ZVPageFlipView(QWidget* parent) : QWidget(parent)
{
    setObjectName("pager");
    setAccessibleName("翻页");
    setMinimumHeight(kItemSize.height());
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ZVPageFlipView::setNumberPages(int pages)
{
    for (ZVPageFlipViewItem* item : std::exchange(items_, {})) {
        item->hide();
        // Until the deferred deletion the old item is still a child, and a search by name would
        // find it beside its successor.
        item->setObjectName({});
        item->deleteLater(); // it may be the one whose click is being handled
    }
    if (pages <= 0)
        return;
    numberPages_ = pages;
    initUISubViews();
}

void ZVPageFlipView::initUISubViews()
{
    const auto add = [this](auto wantedPage) {
        auto* item = items_.emplace_back(new ZVPageFlipViewItem(this));
        // The page is worked out at the click, not here, so the arrows follow the current page and
        // a slot gives the number it shows by then.
        connect(item, &QAbstractButton::clicked, this, [=, this] { Q_EMIT pageNumberChange(wantedPage(*item)); });
        item->show();
        return item;
    };
    add([this](const auto&) { return currentPage_ - 1; })->setImageName("pager_previous");
    for (int slot = 1; slot <= std::min(numberPages_, kMostSlots); ++slot)
        add([](const ZVPageFlipViewItem& item) { return item.selectedItemIndex(); })->setNumber(slot);
    add([this](const auto&) { return currentPage_ + 1; })->setImageName("pager_next");
    items_.front()->setTitle("上一页");
    items_.back()->setTitle("下一页");
    placeItems();
}

void ZVPageFlipView::setCurrentPage(int page)
{
    currentPage_ = page;
    if (items_.empty())
        return;
    items_.front()->setIsCanSelected(page > 1);
    items_.back()->setIsCanSelected(page < numberPages_);
    // The previous arrow is at index 0, so a slot's number is also its index; the bound leaves out
    // the next arrow at the end.
    for (int slot = 1; slot + 1 < std::ssize(items_); ++slot) {
        ZVPageFlipViewItem& item = *items_[slot];
        const int number = pageInSlot(slot, page, numberPages_);
        if (number == kEllipsis) {
            item.setImageName("page_more");
            item.setTitle("…");
        } else {
            item.setNumber(number);
        }
        item.setIsSelected(number != kEllipsis && number == page);
        item.setIsCanSelected(number != kEllipsis && number != page);
    }
}

QSize ZVPageFlipView::sizeHint() const
{
    // Room for the fullest row of nine slots and two arrows: 45 × 10 + 40 = 490 px wide.
    return {kItemStep * (kMostSlots + 1) + kItemSize.width(), kItemSize.height() + 2 * theme::kPageMargin};
}

void ZVPageFlipView::placeItems()
{
    // The last item adds its width, not a whole step: three pages make five items, 45 × 4 + 40 =
    // 220 px, which start at x = 135 in a width of 490.
    const int rowWidth = kItemStep * (static_cast<int>(items_.size()) - 1) + kItemSize.width();
    int x = (width() - rowWidth) / 2;
    for (ZVPageFlipViewItem* item : items_)
        item->move(std::exchange(x, x + kItemStep), (height() - kItemSize.height()) / 2);
}

void ZVPageFlipView::resizeEvent(QResizeEvent*)
{
    placeItems();
}
