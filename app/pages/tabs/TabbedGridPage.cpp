/*
 * Puts the tab strip in the header of a one-section tile grid and the pager in its footer. A page
 * chosen in the pager goes to pageNumberChange, and showContent rebuilds the section.
 */
#include "app/pages/tabs/TabbedGridPage.h"

#include "app/pages/tabs/Pager.h"

namespace {
/// Above and below a strip of several rows, together; a single row brings its own.
constexpr int kWrappedStripPadding = 24;
} // namespace

TabbedGridPage::TabbedGridPage(QString displayType, ZVTabView::TabType strip, TileStyle tiles)
    : PagedTabsPage(std::move(displayType)), tiles_(tiles), grid_(createTileGrid()), tabView_(new ZVTabView),
      header_(zv::withPageMargins(tabView_, this)), pager_(new Pager(this))
{
    tabView_->setTabType(strip);
    tabView_->setIsDrawLine(!tabView_->hasHeightForWidth());
    offerReloadWhenEmpty();
    connect(pager_, &Pager::pageNumberChange, this, &TabbedGridPage::pageNumberChange);
}

void TabbedGridPage::showContent(const ZVSelectedObject& content)
{
    // The strip's current size hint sets both the header's height and the top of the overlay, so
    // they stay aligned.
    const int top = tabView_->sizeHint().height() + (tabView_->hasHeightForWidth() ? kWrappedStripPadding : 0);
    grid_.setSections(
        {{.items = content.items, .style = tiles_, .header = {top, header_}, .footer = pager_->footerFor(content)}});
    setOverlayTop(top);
}
