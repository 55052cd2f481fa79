/*
 * Lays out a popup with a row of colour swatches and a font size slider, and ties both to the
 * stored settings. showPopover copies the settings into the controls before opening. In the other
 * direction, a click on a swatch or a move of the slider stores the value first and then emits a
 * signal, so a receiver that reads the settings finds the new value there. Swatches are told apart
 * by their tag, which is the stored colour mode.
 */
#include "app/lyrics/desktop/ZVDesktopLrcSettingController.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/buttons/ZVSelectButton.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/kit/text/Label.h"

#include <QGridLayout>

namespace theme = zv::theme;

namespace {

using Settings = ZVLocalDefaultsConfig;

// Indexed by colour mode, so the order has to match the modes. A larger kLyricColorCount would
// still compile and leave null names at the end.
constexpr const char* kColourNames[Settings::kLyricColorCount] = {"黄色", "绿色", "灰色", "粉色", "蓝色"};
constexpr int kFontSizeRange = Settings::kMaxLyricFontSize - Settings::kMinLyricFontSize;
constexpr int kKnobRadius = 5;
constexpr int kTrackThickness = 4;
constexpr int kSpacing = 12;
constexpr zv::Popover::Options kPopup{
    .alignment = Qt::AlignLeft, .arrow = false, .closesOnWheel = true, .closesOnAnyWheel = true, .gap = 6};

Settings& settings()
{
    return Settings::defaultLocalDefaultsConfig();
}

} // namespace

ZVDesktopLrcSettingController::ZVDesktopLrcSettingController() : popup_(new QWidget, kPopup), fontSlider_(new ZVSlider)
{
    view()->setObjectName("desktopLyricSettings");
    view()->setAccessibleName("歌词设置");

    fontSlider_->setObjectName("lyricFontSlider");
    fontSlider_->setAccessibleName("字号");
    fontSlider_->setContinus(true);
    fontSlider_->setSliderRadius(kKnobRadius);
    // Room for the knob's diameter and the track's thickness: 2 * 5 + 4 = 14 px.
    fontSlider_->setFixedHeight(2 * kKnobRadius + kTrackThickness);
    fontSlider_->setBackgroundColor(theme::kPanel);
    fontSlider_->setBtnColor(theme::kAccent);
    connect(fontSlider_, &ZVSlider::valueChosen, this, &ZVDesktopLrcSettingController::lyricFontChange);

    auto* grid = new QGridLayout(view());
    grid->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    grid->setSpacing(kSpacing);
    grid->addWidget(new zv::Label("颜色", theme::kFontSmall, theme::kTextSecondary), 0, 0);
    grid->addLayout(makeSwatches(), 0, 1);
    grid->addWidget(new zv::Label("字号", theme::kFontSmall, theme::kTextSecondary), 1, 0);
    grid->addWidget(fontSlider_, 1, 1);
}

void ZVDesktopLrcSettingController::showPopover(QWidget* button)
{
    checkSwatch(settings().lyricColorMode());
    // Maps the stored size to the slider's 0 to 1, the reverse of lyricFontChange. Without the
    // cast the integer division would give 0 for sizes between the minimum and the maximum.
    fontSlider_->updatFloatValue(static_cast<float>(settings().lyricFontSize() - Settings::kMinLyricFontSize) /
                                 kFontSizeRange);
    popup_.show(button);
}

QRect ZVDesktopLrcSettingController::windowFrame() const
{
    return isVisable() ? QRect(view()->mapToGlobal(QPoint()), view()->size()) : QRect();
}

bool ZVDesktopLrcSettingController::isUnderPointer() const
{
    // A drag of the knob may leave the popup's rectangle while the button is down; counting it as
    // inside keeps the popup open until the knob is released.
    return isVisable() && (windowFrame().contains(QCursor::pos()) || fontSlider_->bMouseDown());
}

QLayout* ZVDesktopLrcSettingController::makeSwatches()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // The loop variable becomes the tag, and through it the mode that selectLyricColor stores.
    for (int mode = 0; mode < Settings::kLyricColorCount; ++mode) {
        auto* swatch = new ZVSelectButton;
        swatch->setObjectName(QStringLiteral("lyricColor%1").arg(mode));
        swatch->setAccessibleName(kColourNames[mode]);
        swatch->setTagIndex(mode);
        swatch->setColorSelect(QColor::fromRgb(Settings::desktopLyricColorHex(mode)));
        connect(swatch, &ZVSelectButton::clicked, this, [this, swatch] { selectLyricColor(*swatch); });
        swatches_.append(swatch);
        row->addWidget(swatch);
    }
    return row;
}

void ZVDesktopLrcSettingController::checkSwatch(int mode)
{
    // Sets the state on the whole row, which unchecks the former swatch. A mode without a swatch
    // leaves none checked.
    for (ZVSelectButton* swatch : std::as_const(swatches_))
        swatch->setState(swatch->tagIndex() == mode);
}

void ZVDesktopLrcSettingController::selectLyricColor(const ZVSelectButton& swatch)
{
    settings().setLyricColorMode(swatch.tagIndex());
    checkSwatch(swatch.tagIndex());
    Q_EMIT selectChangeWithColor(swatch.colorSelect());
}

void ZVDesktopLrcSettingController::lyricFontChange(float value)
{
    const int nearest = qRound(value * kFontSizeRange) + Settings::kMinLyricFontSize;
    // Odd sizes go up to the next even one: 21 gives 21 + 1 = 22, while 22 stays. The rounded size
    // is what gets stored and announced, not the slider's exact position.
    const int even = nearest + nearest % 2;
    settings().setLyricFontSize(even);
    Q_EMIT selectChangeWithFontSize(even);
}
