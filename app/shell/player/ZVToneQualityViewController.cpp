/*
 * Shows the four qualities as rows of a panel and saves the one that is clicked. The owner calls
 * update with the name on show before opening the panel, which marks that row and enables those
 * the current song offers. A click on a row not yet chosen saves the setting first and then emits
 * musicQualityChange, so a receiver can read the new setting back.
 */
#include "app/shell/player/ZVToneQualityViewController.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "app/shell/player/NowPlaying.h"
#include "fee/SongRights.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

using namespace zv;

constexpr QSize kRowSize{148, 32};
constexpr int kPanelMargin = 6;
constexpr int kMarkWidth = 30;
constexpr int kDetailInset = 10;

struct Level {
    AudioQuality quality;
    const char* objectName;
    const char* name;
    const char* detail;
};

constexpr Level kLevels[] = {
    {AudioQuality::Smooth, "btnSmooth", "流畅", "省流量"},
    {AudioQuality::High, "btnHigh", "高品", "HQ"},
    {AudioQuality::Super, "btnPerfect", "超品", "SQ"},
    {AudioQuality::Lossless, "btnLossless", "无损", "CD音质"},
};

// A quality outside the table gets the Super row. The recursion goes one level deep and ends
// because Super is in the table; removing that row would make it endless.
const Level& levelOf(AudioQuality quality)
{
    const auto* level = std::ranges::find(kLevels, quality, &Level::quality);
    return level != std::end(kLevels) ? *level : levelOf(AudioQuality::Super);
}

} // namespace

QString qualityName(AudioQuality quality)
{
    return levelOf(quality).name;
}

ZVToneQualityButton::ZVToneQualityButton(AudioQuality quality, QWidget* parent)
    : PressControl(parent), quality_(quality)
{
    setObjectName(levelOf(quality).objectName);
    setTitle(qualityName(quality));
    setFixedSize(kRowSize);
}

void ZVToneQualityButton::setChosen(bool chosen)
{
    isChosen_ = chosen;
    update();
}

void ZVToneQualityButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A chosen row shows its mark in place of the box for hovering or pressing.
    if (isChosen_)
        paintImageCentred(painter, QRect(0, 0, kMarkWidth, height()), "list_selected");
    else if (isDown() || isHovered())
        paintRoundedBox(painter, rect(), theme::kRadius, isDown() ? theme::kSelection : theme::kPanel);

    // Title and detail share this area, x from 30 to 138 in a row 148 wide, one at the left and
    // one at the right.
    const QRect text = rect().adjusted(kMarkWidth, 0, -kDetailInset, 0);
    const QColor titleColour = !isEnabled() ? theme::kTextDisabled : isChosen_ ? theme::kAccentText : theme::kText;
    paintText(painter, text, title(), theme::font(), titleColour);
    paintText(painter, text, levelOf(quality_).detail, theme::font(theme::kFontTiny),
              isEnabled() ? theme::kTextMuted : theme::kTextDisabled, Qt::AlignRight | Qt::AlignVCenter);
}

ZVToneQualityViewController::ZVToneQualityViewController(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    column->setSpacing(0);
    for (const Level& level : kLevels) {
        auto* row = rows_.emplace_back(new ZVToneQualityButton(level.quality));
        column->addWidget(row);
        connect(row, &ZVToneQualityButton::clicked, this, [this, row] {
            if (!row->isChosen())
                selectMusicQuality(row->quality());
        });
    }
}

void ZVToneQualityViewController::update(const QString& name)
{
    const auto song = nowPlaying::song();
    const AudioQuality offered = song ? song->mediaQualityInfo().quality() : AudioQuality::None;
    const bool isKnownName = std::ranges::find(rows_, name, &ZVToneQualityButton::title) != rows_.end();
    // A name that matches no row leaves the marks as they were.
    for (ZVToneQualityButton* row : rows_) {
        if (isKnownName)
            row->setChosen(row->title() == name);
        // A song that offers High enables Smooth and High only. The second test matters for an
        // offered value above Lossless, which would otherwise enable all the rows.
        row->setEnabled(row->quality() <= offered && offered <= AudioQuality::Lossless);
    }
}

void ZVToneQualityViewController::selectMusicQuality(AudioQuality quality)
{
    ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().setPlaybackAudioQuality(qToUnderlying(quality));
    const auto song = nowPlaying::song();
    // The answer concerns the current song, not the quality picked: true with no song, with a
    // charge status of 0, or when the rights allow playing.
    Q_EMIT musicQualityChange(!song || song->chargeStatus() == 0 || canPlayMediaItem(song));
}
