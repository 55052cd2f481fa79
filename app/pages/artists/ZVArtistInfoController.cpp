/*
 * Lays out the artist's description under the shared header, in one document inside a scroll view,
 * so that the two scroll together.
 */
#include "app/pages/artists/ZVArtistInfoController.h"

#include "app/kit/scrolling/WMXScrollView.h"
#include "app/kit/text/Label.h"
#include "catalogue/items/ArtistItems.h"

#include <QVBoxLayout>

using namespace zv;

namespace {
constexpr int kLineSpacing = 5;
}

ZVArtistInfoController::ZVArtistInfoController(const OnlineArtistItemInfo& artist)
    : ArtistTab(artist), textView_(new Label({}, theme::kFontLarge, theme::kTextSecondary))
{
    setObjectName("artistIntroduction");
    textView_->setObjectName("artistDescription");
    textView_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textView_->setMaximumLines(0);
    // The spacing is added to the font's own height, so the lines keep their distance in any font.
    textView_->setLineHeight(textView_->fontMetrics().height() + kLineSpacing);
    setItemDetailInfo(artist.desc);

    auto* text = new QVBoxLayout;
    // Adding a number to empty margins sets all four sides to it.
    text->setContentsMargins(QMargins() + theme::kPageMargin);
    text->addWidget(textView_);

    auto* document = new QWidget;
    auto* column = new QVBoxLayout(document);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(header());
    // The stretch gives the text the height left over, so the header stays at the top above a
    // short text.
    column->addLayout(text, 1);

    auto* scrollView = new WMXScrollView;
    scrollView->setDocumentView(document);
    setContentView(scrollView);
}

void ZVArtistInfoController::setItemDetailInfo(const QString& text)
{
    // An empty description is replaced by a placeholder rather than leaving a blank tab.
    textView_->setText(text.isEmpty() ? "暂无信息" : text);
}
