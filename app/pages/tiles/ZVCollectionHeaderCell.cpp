#include "app/pages/tiles/ZVCollectionHeaderCell.h"

#include "app/kit/buttons/TextButton.h"
#include "app/kit/text/Label.h"

using namespace zv;

namespace {

constexpr int kTitleWidth = 300;
constexpr int kButtonWidth = 40;
constexpr QSize kDivider{1, 12};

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
    showControls(false, false);
    connect(btnMore_, &TextButton::clicked, this, [this] {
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

void ZVCollectionHeaderCell::placeControls()
{
    const int top = height() - kHeight;
    const auto place = [top](QWidget* button, int x) { button->setGeometry(x, top, kButtonWidth, kHeight); };
    const int last = width() - theme::kPageMargin - kButtonWidth;
    const bool atLeft = headerLabel_->isHidden();
    const int divider = atLeft ? theme::kPageMargin + kButtonWidth + 1 : last - kDivider.width();

    headerLabel_->setGeometry(theme::kPageMargin, top, kTitleWidth, kHeight);
    place(btnMore_, atLeft ? theme::kPageMargin : last);
    place(btnHot_, atLeft ? theme::kPageMargin : divider - kButtonWidth);
    lineView_->setGeometry({{divider, top + (kHeight - kDivider.height()) / 2 + 1}, kDivider});
    place(btnNew_, divider + kDivider.width());
}
