/*
 * Builds the header, an artist card above the strip of tabs, and leaves it to the subclass to
 * place it in its scrolling view and pass that view to setContentView.
 */
#include "app/pages/artists/ArtistTab.h"

#include "app/kit/Theme.h"
#include "app/kit/navigation/ZVTabView.h"
#include "app/pages/artists/ZVArtistInfoView.h"

#include <QVBoxLayout>

ArtistTab::ArtistTab(const OnlineArtistItemInfo& artist) : header_(new QWidget(this)), tabView_(new ZVTabView)
{
    auto* artistInfoView = new ZVArtistInfoView;
    artistInfoView->updateUI(artist);
    tabView_->setIsDrawLine(true);
    tabView_->setTabSelection(titles());
    connect(tabView_, &ZVTabView::tabSelectionChange, this, &ArtistTab::tabSelectionChange);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(zv::theme::kPageMargin, 0, zv::theme::kPageMargin, 0);
    strip->addWidget(tabView_);

    auto* column = new QVBoxLayout(header_);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(artistInfoView);
    column->addLayout(strip);
    // A fixed height is also the maximum height, which is what headerHeight() reports before any
    // layout has run.
    header_->setFixedHeight(ZVArtistInfoView::kHeight + tabView_->sizeHint().height());
}

void ArtistTab::selectTabItemOfIndex(int index)
{
    tabView_->selectItemAtIndex(index);
}

void ArtistTab::setContentView(QWidget* view)
{
    // To be called once, as a widget takes only one layout.
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins({});
    fill->addWidget(view);
}
