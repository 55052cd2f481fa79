/*
 * Sets the page flip view from a tab's state and sizes the grid's footer to match.
 */
#include "app/pages/tabs/Pager.h"

#include "app/kit/Theme.h"

namespace {
constexpr int kHeight = 80;
}

Pager::Pager(QWidget* parent) : ZVPageFlipView(parent)
{
    setFixedHeight(kHeight);
    hide();
}

void Pager::follow(const ZVSelectedObject& content)
{
    setNumberPages(static_cast<int>(content.numberPages));
    setCurrentPage(static_cast<int>(content.currentPage));
    setVisible(content.numberPages > 1);
}

zv::Band Pager::footerFor(const ZVSelectedObject& content)
{
    follow(content);
    // isHidden tells the pager's own setting, even while its parent is not on screen.
    return isHidden() ? zv::Band{zv::theme::kPageMargin} : zv::Band{kHeight, this};
}
