/*
 * Puts a section's title at the left of a strip and one control at its right, and passes clicks on
 * as signals. Positions are computed by hand instead of by a layout; they are renewed when the
 * header is resized and when the title is shown or hidden. The "more" button and the switch share
 * the same place, so the public setters never show both. The switch keeps no choice of its own:
 * its colours change when the owner says so.
 */
#include "app/pages/tiles/ZVCollectionHeaderCell.h"

#include "app/kit/buttons/TextButton.h"
#include "app/kit/text/Label.h"

using namespace zv;

namespace {

constexpr int kTitleWidth = 300;
constexpr int kButtonWidth = 40;
constexpr QSize kDivider{1, 12};
constexpr int kSwitchGap = 6; ///< with the titles' own padding, 8 on each side of the divider

} // namespace

ZVCollectionHeaderCell::ZVCollectionHeaderCell(QWidget* parent)
    : QWidget(parent), headerLabel_(new Label({}, theme::kFontSection, theme::kText, this)),
      btnMore_(new ZVHeaderButtonCell("更多", "more_data", this)), btnHot_(addSwitchButton("最热", "btnHot", true)),
      btnNew_(addSwitchButton("最新", "btnNew", false)), lineView_(new QWidget(this))
{
    setObjectName("sectionHeader");
    headerLabel_->setObjectName("headerLabel");
    headerLabel_->setFont(theme::font(theme::kFontSection, QFont::Bold));
    btnMore_->setObjectName("btnMore");
    btnMore_->setAccessibleName(btnMore_->text());
    theme::setBackground(*lineView_, theme::kBorderStrong);
    // Both controls start hidden, so a header that is given just a title shows nothing else.
    showControls(false, false);
    connect(btnMore_, &TextButton::clicked, this, [this] {
        // Works on a copy, so the signal's argument stays valid even if a receiver gives this
        // header another section. Without a section the click does nothing.
        if (const auto section = sectionItemInfo_)
            Q_EMIT showMoreDataWithSelction(*section);
    });
}

TextButton* ZVCollectionHeaderCell::addSwitchButton(const QString& title, const QString& name, bool hot)
{
    auto* button = new TextButton(title, this);
    button->setObjectName(name);
    button->setAccessibleName(title);
    button->setFont(theme::font(theme::kFontSmall));
    button->setTextColor(theme::kTextMuted);
    // The click reports the side and leaves the colours alone; they follow with setIsSelectHot.
    connect(button, &TextButton::clicked, this, [this, hot] { Q_EMIT selectIsHotSongList(hot); });
    return button;
}

void ZVCollectionHeaderCell::setHeaderLabelText(const QString& text)
{
    headerLabel_->setText(text);
    setAccessibleName(headerLabel_->text());
}

QString ZVCollectionHeaderCell::headerLabelText() const
{
    return headerLabel_->text();
}

void ZVCollectionHeaderCell::setSectionItemInfo(const SectionItemInfo& section)
{
    sectionItemInfo_ = section;
    setHeaderLabelText(section.label);
}

void ZVCollectionHeaderCell::setHiddenLabel(bool hidden)
{
    headerLabel_->setHidden(hidden);
    // Hiding the title does not resize the header, so the controls have to be moved explicitly.
    placeControls();
}

void ZVCollectionHeaderCell::setIsSelectHot(bool hot)
{
    btnHot_->setTextColor(hot ? theme::kAccentText : theme::kTextMuted);
    btnNew_->setTextColor(hot ? theme::kTextMuted : theme::kAccentText);
}

void ZVCollectionHeaderCell::showControls(bool more, bool hotOrNew)
{
    btnMore_->setVisible(more);
    btnHot_->setVisible(hotOrNew);
    btnNew_->setVisible(hotOrNew);
    lineView_->setVisible(hotOrNew);
}

// Everything is measured up from the bottom edge: in a header 50 high the controls start at 50 -
// 22 = 28, and extra height becomes space above them.
void ZVCollectionHeaderCell::placeControls()
{
    // The switch is as wide as its titles, so that at the left its first title lines up with the tiles below and
    // at the right its last one with the "更多" of other sections.
    const int top = height() - kHeight;
    const auto widthOf = [](const QWidget* button) { return button->sizeHint().width(); };
    // With titles 28 wide each, this is 28 + 6 + 1 + 6 + 28 = 69.
    const int switchWidth = widthOf(btnHot_) + kSwitchGap + kDivider.width() + kSwitchGap + widthOf(btnNew_);
    const int last = width() - theme::kPageMargin - kButtonWidth;
    // Asks whether the title was hidden explicitly. isVisible() would not do, as it is also false
    // while the header itself is not yet on screen.
    const bool atLeft = headerLabel_->isHidden();
    const int hot = atLeft ? theme::kPageMargin : width() - theme::kPageMargin - switchWidth;
    const int divider = hot + widthOf(btnHot_) + kSwitchGap;

    headerLabel_->setGeometry(theme::kPageMargin, top, kTitleWidth, kHeight);
    btnMore_->setGeometry(atLeft ? theme::kPageMargin : last, top, kButtonWidth, kHeight);
    btnHot_->setGeometry(hot, top, widthOf(btnHot_), kHeight);
    // The divider starts (22 - 12) / 2 + 1 = 6 below the top of the controls, one pixel under the
    // exact middle.
    lineView_->setGeometry({{divider, top + (kHeight - kDivider.height()) / 2 + 1}, kDivider});
    btnNew_->setGeometry(divider + kDivider.width() + kSwitchGap, top, widthOf(btnNew_), kHeight);
}
