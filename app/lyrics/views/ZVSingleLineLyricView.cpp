#include "app/lyrics/views/ZVSingleLineLyricView.h"

#include "app/foundation/Product.h"
#include "app/lyrics/model/LyricFont.h"
#include "app/playback/ZVPlayList.h"

#include <QPainter>

namespace {

constexpr int kSideMargins = 50;
constexpr qreal kSloganSweep = 0.38;

} // namespace

ZVSingleLineLyricView::ZVSingleLineLyricView(QWidget* parent)
    : LyricDisplay(parent), sweep_(*this, [this] { return textRect(); })
{
    setObjectName("singleLineLyricView");
    ZVSingleLineLyricView::updateLyricStatus();
}

void ZVSingleLineLyricView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    sweep_.paint(painter, [&](bool sung) { lyricLayer().paint(painter, rect(), sung); });
}

/// Lines are cut for the size that they are shown at. Cut for the largest size, a line that fits the window whole
/// would show in pieces, one of them a word or two long.
zv::LyricDisplay::Measure ZVSingleLineLyricView::measure() const
{
    return {lyricFontName(), textSize(), width() - kSideMargins};
}

void ZVSingleLineLyricView::updateLyricStatus()
{
    const auto song = lyricStatus() != LyricStatus::Idle ? ZVPlayList::sharedZVPlayList().currentMediaItem() : nullptr;
    if (song)
        showText(song->title() + u'-' + song->artist(), 1);
    else
        showText(QString(kProductName) + u' ' + kProductSlogan, kSloganSweep, true);
}

void ZVSingleLineLyricView::layoutLyricContent(bool)
{
    if (const LyricLine* line = lineAt(currentLyricLine()))
        showText(line->text, isWordTimed() ? 0 : 1);
    else
        updateLyricStatus();
}

void ZVSingleLineLyricView::showText(const QString& text, qreal share, bool betweenGlyphs)
{
    lyricLayer_.setTextString(text);
    // An edge that stands still would cut a glyph in two for as long as it shows.
    sweep_.moveTo(betweenGlyphs ? lyricLayer().glyphEdgeNear(share) : share, false);
    setAccessibleDescription(text);
    restyle();
}

void ZVSingleLineLyricView::restyle()
{
    update();
    Q_EMIT textRectChanged();
}

/// The layer, brought up to date with the settings and with the scale of the screen that the view is on.
ZVSingleLineLyricLayer& ZVSingleLineLyricView::lyricLayer()
{
    lyricLayer_.setStyle({textSize(), textColorHighlighted(), width(), devicePixelRatioF()});
    return lyricLayer_;
}
