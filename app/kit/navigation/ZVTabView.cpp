/*
 * Builds a row, or wrapped rows, of title buttons and keeps their selection, position and slide in
 * step. `setTabSelection` reads the type while it builds, so the type and the button width must be
 * set before it. A click selects the button itself first; `selectChange` then clears the others,
 * slides the row if the type scrolls, and sends the signal. The horizontal positions of a single
 * row come from `offset_`, which is zero or negative, so code that measures a button has to
 * subtract it.
 */
#include "app/kit/navigation/ZVTabView.h"

#include "app/kit/navigation/ZVSelectionButton.h"
#include "app/kit/text/TextLayout.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr int kStripHeight = 50;
constexpr int kRowHeight = 30;
constexpr int kPlainWidth = 70;
constexpr int kTitleSlack = 5;
constexpr int kCategoryWidth = 80;
constexpr int kCategoryStep = 90;
constexpr int kCategoriesX = 80;
constexpr int kAbbreviatedCategoryLength = 3;
constexpr std::chrono::milliseconds kSlideTime{100};

// The last column needs only its 80 pixels, not a whole step of 90: a width of 430 gives (430 -
// 160) / 90 + 1 = 4, and the fourth column ends at 350 + 80 = 430. At 70 or less the sum is no
// longer positive, and the lower bound of 1 keeps `placeInRows` from dividing by zero.
int categoryColumns(int stripWidth)
{
    return std::max(1, (stripWidth - kCategoriesX - kCategoryWidth) / kCategoryStep + 1);
}

} // namespace

ZVTabView::ZVTabView(QWidget* parent) : QWidget(parent), offset_([this] { placeButtons(); })
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

bool ZVTabView::canScrollTabType() const
{
    return tabType_ == TabType::RadioCategories || tabType_ == TabType::AnchorCategories;
}

void ZVTabView::setIsDrawLine(bool draw)
{
    isDrawLine_ = draw;
    update();
}

void ZVTabView::setTabSelection(const QStringList& titles)
{
    // The member is emptied first so that the builders append to a fresh list. Clearing the object
    // name lets a search by name find the new button while the old one still waits for its
    // deletion.
    for (ZVSelectionButton* button : std::exchange(buttons_, {})) {
        button->hide();
        button->setObjectName({});
        button->deleteLater(); // it may be the one whose click is being handled
    }
    if (tabType_ == TabType::ArtistCategories)
        buildArtistCategories(titles);
    else if (tabType_ == TabType::HotTags)
        buildHotTags(titles);
    else
        buildTabs(titles);
    offset_.jumpTo(0);
    placeButtons();
    updateGeometry();

    if (titles.isEmpty())
        return;
    // Hot tags start with none marked; their drop button has the accent colour from the start.
    if (tabType_ != TabType::HotTags)
        selectItemAtIndex(0);
    Q_EMIT tabSelectionChange(0, titles.first());
}

ZVSelectionButton* ZVTabView::addButton(const QString& title, int fontSize, const QColor& colour)
{
    auto* button = buttons_.emplace_back(new ZVSelectionButton(this));
    button->setObjectName("tab:" + title);
    button->setFont(theme::font(fontSize));
    button->setTextColor(colour);
    button->setObjectTitle(title);
    button->resize(textWidth(button->title(), button->font()), kRowHeight);
    button->setIsMouseDownChangeColor(!canScrollTabType());
    button->show();
    return button;
}

ZVSelectionButton* ZVTabView::addTitle(const QStringList& titles, int index, int fontSize, const QColor& colour)
{
    const QString& title = titles[index];
    ZVSelectionButton* button = addButton(title, fontSize, colour);
    // Equal titles share the tag of the first one: A, B, A get 0, 1, 0, so `selectItemAtIndex(0)`
    // marks both A's. The signal still carries the position of the one that was clicked.
    button->setTag(static_cast<int>(titles.indexOf(title)));
    button->setCanSelected(true);
    // The lambda holds copies of the index and the title, since the caller's list may be gone by
    // the time of a click.
    connect(button, &QAbstractButton::clicked, this, [=, this] { selectChange(*button, index, title); });
    return button;
}

void ZVTabView::addCaption(const QString& text)
{
    addButton(text, theme::kFontLarge, theme::kTextMuted)->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ZVTabView::buildArtistCategories(const QStringList& titles)
{
    addCaption("歌手分类：");
    for (int index = 0; index < titles.size(); ++index) {
        ZVSelectionButton* button = addTitle(titles, index, theme::kFontLarge, theme::kText);
        // Only the shown text gets longer. The tag, the object name and the title in the signal
        // were fixed in `addTitle` and keep the short form.
        if (titles[index].size() == kAbbreviatedCategoryLength)
            button->setObjectTitle(titles[index] + "歌手");
        button->resize(kCategoryWidth, kRowHeight);
    }
}

void ZVTabView::buildHotTags(const QStringList& titles)
{
    if (titles.isEmpty())
        return;
    ZVSelectionButton* drop = addButton(titles.first(), theme::kFontLarge, theme::kAccentText);
    drop->setObjectName("tabDropButton");
    // `addButton` sized the button for the title alone; setting the title again with the arrow
    // adds the room for it.
    drop->setObjectTitle(titles.first(), true);
    drop->setTag(0);
    connect(drop, &QAbstractButton::clicked, this, [=, this] { Q_EMIT showMoreForSelect(drop); });

    addCaption("热门标签：");
    for (int index = 1; index < titles.size(); ++index) {
        ZVSelectionButton* button = addTitle(titles, index, theme::kFontLarge, theme::kTextSecondary);
        // The list A, B, C gives the tags 0 for the drop button and 2 and 3 for the tags. A tag
        // that repeats the first title gets 0 + 1 = 1, and so is never marked along with the drop
        // button.
        button->setTag(button->tag() + 1);
        // This undoes what `addTitle` set: a click does not mark a hot tag, and the same one can
        // be clicked again and send its signal each time.
        button->setCanSelected(false);
    }
}

void ZVTabView::buildTabs(const QStringList& titles)
{
    for (int index = 0; index < titles.size(); ++index) {
        ZVSelectionButton* button = addTitle(titles, index, theme::kFontTab, theme::kTextSecondary);
        button->setIsDrawLine(true);
        const int fitted = button->width() + kTitleSlack;
        // With the default of 70, a title 60 wide gets 70 and one 90 wide gets 95, so a long title
        // is not cut. The scrolling types skip this minimum and pack their titles closely.
        const int plain = std::max(fitted, buttonWidth_ > 0 ? buttonWidth_ : kPlainWidth);
        button->resize(canScrollTabType() ? fitted : plain, height());
    }
}

int ZVTabView::gapAfter(std::size_t position) const
{
    switch (tabType_) {
    case TabType::RadioCategories:
        return 40;
    case TabType::AnchorCategories:
        return 20;
    // A drop button 65 wide is followed by a gap of 30, which puts the caption at 95. Above a
    // width of 85 the gap stays at 10 and the caption moves right after all.
    case TabType::HotTags:
        // The caption stays where it is when the drop button gets a longer title.
        return position == 0 ? std::max(10, 95 - buttons_.front()->width()) : position == 1 ? 10 : 30;
    default:
        return 10;
    }
}

void ZVTabView::placeButtons()
{
    if (tabType_ == TabType::ArtistCategories)
        return placeInRows();
    int x = qRound(offset_.value());
    for (std::size_t position = 0; position < buttons_.size(); ++position) {
        ZVSelectionButton& button = *buttons_[position];
        button.setGeometry(x, 0, button.width(), height());
        x += button.width() + gapAfter(position);
    }
}

void ZVTabView::placeInRows()
{
    const int columns = categoryColumns(width());
    // Position 0 is the caption, which stays in the corner, so the titles start one further on.
    // With 4 columns the title at index 5 goes to column 1 of row 1, at x = 170, y = 30.
    for (int index = 0; index + 1 < tabSelectionNumber(); ++index)
        buttons_[index + 1]->move(kCategoriesX + index % columns * kCategoryStep, index / columns * kRowHeight);
}

void ZVTabView::selectItemAtIndex(int index)
{
    // A negative index clears the selection; without the first test, -1 would match the captions,
    // which keep that default tag.
    for (ZVSelectionButton* button : buttons_)
        button->setSelected(index >= 0 && button->tag() == index);
}

void ZVTabView::setValue(const QString& title, int index)
{
    selectItemAtIndex(index);
    for (ZVSelectionButton* button : buttons_) {
        if (button->selected())
            button->setObjectTitle(title);
    }
    // A button with an arrow changes its width with its title, so those after it have to be placed
    // again.
    placeButtons();
}

void ZVTabView::selectChange(const ZVSelectionButton& button, int index, const QString& title)
{
    // The clicked button is already selected and is left alone, as are buttons that share its tag.
    for (ZVSelectionButton* other : buttons_) {
        if (other->tag() != button.tag() && other->canSelected())
            other->setSelected(false);
    }
    if (canScrollTabType())
        slideTo(button);
    Q_EMIT tabSelectionChange(index, title);
}

void ZVTabView::slideTo(const ZVSelectionButton& button)
{
    // Taking the offset away gives the edge as it is in the unmoved row, even when a slide is
    // still running.
    const int rightEdge = button.x() + button.width() - qRound(offset_.value());
    // The aim is to bring the title's right edge to the middle without baring either end of the
    // row. With a strip of 300 and a row of 500, an edge at 260 gives -110, one at 480 stops at
    // -200 and one at 100 stops at 0. The bounds are in order because `real_width` is no less than
    // the width.
    offset_.moveTo(std::clamp(width() / 2 - rightEdge, width() - real_width(), 0), kSlideTime);
}

int ZVTabView::real_width() const
{
    int needed = width();
    for (const ZVSelectionButton* button : buttons_)
        needed = std::max(needed, button->x() + button->width() - qRound(offset_.value()));
    return needed;
}

QSize ZVTabView::sizeHint() const
{
    constexpr int kWidth = theme::kContentWidth - 2 * theme::kPageMargin;
    return {kWidth, heightForWidth(kWidth)};
}

int ZVTabView::heightForWidth(int width) const
{
    if (tabType_ != TabType::ArtistCategories)
        return kStripHeight;
    // The count includes the caption, so the last title's index is two less. Nine titles make 10
    // buttons and a last index of 8, which in 4 columns means 8 / 4 + 1 = 3 rows; an empty list
    // still gets one.
    const int lastTitle = std::max(0, tabSelectionNumber() - 2);
    return (lastTitle / categoryColumns(width) + 1) * kRowHeight;
}

void ZVTabView::paintEvent(QPaintEvent*)
{
    if (isDrawLine_)
        QPainter(this).fillRect(0, height() - 1, width(), 1, theme::kBorder);
}

void ZVTabView::resizeEvent(QResizeEvent*)
{
    // A wider strip may leave a gap after the last title: when 300 grows to 400 over a row of 500,
    // an offset of -200 is pulled to -100. The target is tested, not the present value, so that a
    // slide is judged by where it will end.
    const int earliest = width() - real_width();
    if (offset_.target() < earliest)
        offset_.jumpTo(earliest);
    placeButtons();
}
