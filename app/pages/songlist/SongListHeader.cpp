/*
 * Lays out the cover, texts and buttons at a fixed height and paints a soft wash of the cover's
 * colours behind them. The wash, its veil and the cover's shadow are drawn once into a cached
 * pixmap, which is made again when the picture or the widget's size in device pixels changes.
 * Setters fill lines that start hidden, so a page shows just what it supplies. An optional foot
 * row below the wash adds to the height and may be taken over by another header.
 */
#include "app/pages/songlist/SongListHeader.h"

#include "app/kit/buttons/TextButton.h"
#include "app/kit/images/Blur.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/text/Label.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

using namespace zv;

constexpr int kCoverSide = 160;
constexpr int kCoverGap = 24;
constexpr int kShadowSpread = 14;
constexpr int kShadowDrop = 4;
constexpr int kGap = 8;
constexpr int kTagHeight = 20;
constexpr int kLineHeight = 20;
constexpr int kDescriptionLines = 2;
constexpr char kPlaceholder[] = "album_small";

// The cover is blurred as a thumbnail and stretched, which is cheap enough for the main thread.
constexpr QSize kThumbnail{48, 24};
// Opacity of the page colour laid over the wash, at the top edge and at half height; at the bottom
// it is opaque.
constexpr qreal kVeilAtTop = 0.1;
constexpr qreal kVeilHalfway = 0.45;

/// The picture's hues as pastels, so that dark text reads on any cover and a dark cover does not come out grey.
QImage pastel(QImage picture)
{
    // Lightness is squeezed into 0.78 to 0.94: black becomes 0.78, white 0.94. Saturation grows by
    // 1.3 up to a cap, so 0.5 becomes 0.65, while 0.7 would give 0.91 and is held at 0.8.
    constexpr float kDarkest = 0.78F;
    constexpr float kLightnessRange = 0.16F;
    constexpr float kSaturationGain = 1.3F;
    constexpr float kMostSaturated = 0.8F;
    // Setting colours pixel by pixel is slow on large images; here the input is the 48 by 24
    // thumbnail, 1152 pixels.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            picture.setPixelColor(x, y,
                                  QColor::fromHslF(colour.hslHueF(),
                                                   std::min(kMostSaturated, colour.hslSaturationF() * kSaturationGain),
                                                   kDarkest + kLightnessRange * colour.lightnessF()));
        }
    }
    return picture;
}

/// A word on a small dark plate.
class KindTag : public QWidget {
public:
    // The word is kept only as the accessible name, which paintEvent draws. The font must be set
    // before the size, because the width is measured with it: a word 40 wide gives a plate of 56.
    explicit KindTag(const QString& word)
    {
        setAccessibleName(word);
        setFont(theme::font(theme::kFontSmall));
        setFixedSize(textWidth(word, font()) + 2 * kGap, kTagHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintRoundedBox(painter, rect(), theme::kRadiusSmall, theme::kHeader);
        paintText(painter, rect(), accessibleName(), font(), theme::kOnDark, Qt::AlignCenter);
    }
};

Label* makeLabel(const QString& objectName, int fontSize, const QColor& colour, const QString& text = {})
{
    auto* label = new Label(text, fontSize, colour);
    label->setObjectName(objectName);
    return label;
}

// A hidden label takes no room in the layout, so an empty text leaves no gap.
void showIfAny(Label& label, const QString& text)
{
    label.setText(text);
    label.setVisible(!text.isEmpty());
}

} // namespace

SongListHeader::SongListHeader(const QString& kind, QWidget* parent)
    : QWidget(parent), iconImageView_(new CoverImageView),
      txtTitle_(makeLabel("txtTitle", theme::kFontHeadline, theme::kTitle)),
      txtFacts_(makeLabel("txtFacts", theme::kFontSmall, theme::kTextSecondary)),
      txtDesc_(makeLabel("txtDesc", theme::kFontBody, theme::kText)),
      txtArtistMan_(makeLabel("txtArtistMan", theme::kFontBody, theme::kText)),
      txtPublish_(makeLabel("txtPublish", theme::kFontBody, theme::kText)), albumFacts_(new QWidget),
      details_(new QVBoxLayout), buttons_(new QHBoxLayout), column_(new QVBoxLayout), feet_(new QVBoxLayout),
      coverRadius_(theme::kRadius)
{
    setObjectName("tableViewHeaderView");
    setFixedHeight(kHeight);
    // Qt no longer clears the area before painting, so the backdrop has to cover the whole widget,
    // foot included.
    setAttribute(Qt::WA_OpaquePaintEvent);

    iconImageView_->setObjectName("iconImageView");
    iconImageView_->setAccessibleName("封面");
    iconImageView_->setFixedSize(kCoverSide, kCoverSide);
    iconImageView_->setCornerRadius(coverRadius_);
    iconImageView_->setImageName(kPlaceholder);
    connect(&iconImageView_->picture(), &RemotePicture::changed, this, [this] {
        // A null pixmap has size 0 by 0, which never matches the header's, so the next paint
        // builds a new backdrop.
        backdrop_ = {};
        update();
    });

    txtTitle_->setFont(theme::font(theme::kFontHeadline, QFont::Bold));
    txtDesc_->setMaximumLines(kDescriptionLines);
    txtDesc_->setLineHeight(kLineHeight);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(kGap);
    titleRow->addWidget(new KindTag(kind));
    titleRow->addWidget(txtTitle_, 1);

    auto* album = new QGridLayout(albumFacts_);
    album->setContentsMargins({});
    album->setHorizontalSpacing(kGap);
    album->setVerticalSpacing(2);
    album->setColumnStretch(1, 1);
    album->addWidget(makeLabel("txtArtistHeader", theme::kFontBody, theme::kTextSecondary, "歌手"), 0, 0);
    album->addWidget(txtArtistMan_, 0, 1);
    album->addWidget(makeLabel("txtPublishHeader", theme::kFontBody, theme::kTextSecondary, "发行时间"), 1, 0);
    album->addWidget(txtPublish_, 1, 1);

    buttons_->setSpacing(kGap);
    buttons_->addStretch();

    column_->setSpacing(kGap);
    // This stretch and the equal one below the texts centre them vertically. It must stay item 0
    // of the column, because addButton addresses it by that index.
    column_->addStretch(1);
    column_->addLayout(titleRow);
    for (QWidget* line : std::initializer_list<QWidget*>{txtFacts_, txtDesc_, albumFacts_}) {
        column_->addWidget(line);
        line->hide();
    }
    column_->addLayout(details_);
    column_->addStretch(1);
    column_->addLayout(buttons_);

    auto* row = new QHBoxLayout;
    // The margins above and below are (208 - 160) / 2 = 24, so the cover exactly fills the height.
    row->setContentsMargins(theme::kPageMargin, (kHeight - kCoverSide) / 2, theme::kPageMargin,
                            (kHeight - kCoverSide) / 2);
    row->setSpacing(kCoverGap);
    row->addWidget(iconImageView_);
    row->addLayout(column_, 1);
    // The widgets were created without a parent; they become children of the header once their
    // layouts hang under this one.
    setLayout(feet_);
    feet_->setContentsMargins({});
    feet_->setSpacing(0);
    feet_->addLayout(row);
}

void SongListHeader::setTitle(const QString& title)
{
    txtTitle_->setText(title);
}

void SongListHeader::setFacts(const QStringList& facts)
{
    showIfAny(*txtFacts_, facts.join(" · "));
}

void SongListHeader::setDescription(const QString& text)
{
    showIfAny(*txtDesc_, text);
}

void SongListHeader::setAlbumFacts(const QString& artist, const QString& publish)
{
    txtArtistMan_->setText(artist);
    txtPublish_->setText(publish);
    albumFacts_->show();
}

void SongListHeader::makeCoverRound()
{
    // Half of 160 gives 80, a full circle. The radius is also kept for makeBackdrop, whose shadow
    // has to follow the cover's shape.
    coverRadius_ = kCoverSide / 2;
    iconImageView_->setCornerRadius(coverRadius_);
}

void SongListHeader::setCoverUrl(const QString& url)
{
    if (!url.isEmpty())
        iconImageView_->setImageWithURL(url, kPlaceholder);
}

void SongListHeader::addDetail(QWidget* view)
{
    details_->addWidget(view);
}

void SongListHeader::addButton(ZVButtonCell* button, const QString& objectName)
{
    button->setObjectName(objectName);
    // Takes the upper stretch's share away, so the lower one gets all the spare height: the texts
    // move up and the buttons sit at the bottom.
    column_->setStretch(0, 0);
    // The row ends in a stretch, and each button goes in just before it. With one button present
    // the count is 2, so the next lands at index 1, to the right of the first.
    buttons_->insertWidget(buttons_->count() - 1, button);
}

void SongListHeader::setFoot(QWidget* foot)
{
    // Without this return, setting the same row again would delete it and then use it.
    if (foot_ == foot)
        return;
    delete foot_;
    foot_ = foot;
    if (foot)
        feet_->addWidget(foot);
    // The larger of the two heights counts, since a row may demand more than its hint: a hint of
    // 30 and a minimum of 40 give 248. A null foot brings back 208.
    setFixedHeight(kHeight + (foot ? std::max(foot->sizeHint().height(), foot->minimumHeight()) : 0));
}

void SongListHeader::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // Adding the row to another header's layout gives it a new parent, which removes it here.
    // Forgetting it matters beyond the height: a later setFoot would otherwise delete a row that
    // the other header is showing.
    if (event->removed() && event->child() == foot_) {
        foot_ = nullptr;
        setFixedHeight(kHeight);
    }
}

void SongListHeader::paintEvent(QPaintEvent*)
{
    // Compared in device pixels, so moving to a screen with another scale also rebuilds the
    // backdrop. At 800 wide and a ratio of 2 it is 1600 by 416.
    if (backdrop_.size() != size() * devicePixelRatio())
        backdrop_ = makeBackdrop();
    QPainter(this).drawPixmap(0, 0, backdrop_);
}

QPixmap SongListHeader::makeBackdrop() const
{
    // The picture is painted over the panel colour, so transparent parts get a defined ground
    // before the blur.
    QImage cover(iconImageView_->size() * devicePixelRatio(), QImage::Format_RGB32);
    cover.fill(theme::kPanel);
    QPainter painter(&cover);
    iconImageView_->picture().paint(painter, cover.rect(), 0);
    painter.end();

    QPixmap backdrop(size() * devicePixelRatio());
    // Set before painting starts, so that the drawing below can use the widget's own logical
    // coordinates.
    backdrop.setDevicePixelRatio(devicePixelRatio());
    backdrop.fill(theme::kPage);
    painter.begin(&backdrop);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage thumbnail = cover.scaled(kThumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A foot stands on the page's own white.
    const QRect wash(0, 0, width(), kHeight);
    painter.drawImage(wash, blurred(pastel(blurred(thumbnail))));
    QLinearGradient veil(0, 0, 0, kHeight);
    // Fades the wash into the page colour with no visible edge: the veil's opacity is 0.1 at y 0,
    // 0.45 at 104 and full at 208.
    veil.setStops({{0, theme::withAlpha(theme::kPage, kVeilAtTop)},
                   {0.5, theme::withAlpha(theme::kPage, kVeilHalfway)},
                   {1, theme::kPage}});
    painter.fillRect(wash, veil);
    // The cover is a child widget and paints over this, so only the rim of the shadow shows around
    // it.
    paintShadow(painter, iconImageView_->geometry().translated(0, kShadowDrop), coverRadius_, kShadowSpread);
    painter.end();
    return backdrop;
}
