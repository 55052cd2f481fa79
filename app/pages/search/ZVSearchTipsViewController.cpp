/*
 * Keeps a list of suggestions for the latest keyword and paints it as rows that scroll. New text
 * drops the selection and starts a request; the reply replaces the rows, resets scroll, hover and
 * selection, and then signals whether the list is to be shown. Keys and mouse both work through
 * selectRow(), and a click reports its keyword by signal. Selection and hover are row numbers in
 * the whole list, not places on the screen.
 */
#include "app/pages/search/ZVSearchTipsViewController.h"

#include "app/kit/Icons.h"
#include "app/kit/scrolling/RowViews.h"
#include "app/kit/theme/Painting.h"
#include "catalogue/parser/OnlineDataParser.h"
#include "catalogue/source/OnlineDataSource.h"

#include <QMouseEvent>
#include <QPainter>

using namespace zv;

namespace {

constexpr int kWidth = 240;
constexpr int kMostRows = 12;
constexpr int kPadding = 8; // keeps the rows out of the popover's round corners
constexpr int kIconRoom = 30;
constexpr int kIconSide = 14;
// Replies of up to this many bytes are taken as holding no suggestions and are not parsed.
constexpr qsizetype kLongestEmptyReply = 4;

} // namespace

ZVSearchTipsViewController::ZVSearchTipsViewController(QWidget* parent) : QWidget(parent)
{
    setObjectName("SeachTips");
    setAccessibleName("搜索建议");
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ZVSearchTipsViewController::setSearchTips(const QString& text)
{
    // Typing a space after a word changes nothing here, so it neither repeats the request nor
    // loses the selection.
    const QString keyword = text.trimmed();
    if (keyword.isEmpty()) {
        cancel();
        Q_EMIT showPopoverSearchTips(true);
    } else if (std::exchange(searchTips_, keyword) != keyword) {
        selectRow(kNoRow); // or Return would search for a suggestion to the earlier text
        OnlineDataSource::instance().loadSearchTipsWithKeyword(
            {keyword}, {this, request_.only([this](const OnCompleteParam& answer) { searchTipsCallBack(answer); })});
    }
}

void ZVSearchTipsViewController::cancel()
{
    request_.cancel();
    // Without this the same text, typed again after the list was closed, would count as unchanged
    // and bring no suggestions. The rows themselves stay until the next reply.
    searchTips_.clear();
    selectRow(kNoRow);
}

void ZVSearchTipsViewController::searchTipsCallBack(const OnCompleteParam& answer)
{
    // An error, a very short reply and a hit count of 0 all end as an empty list, which closes the
    // popover if there were rows before.
    SearchTips tips;
    if (!answer.error && answer.data.size() > kLongestEmptyReply)
        tips = OnlineDataParser::parseSearchTipsWith(answer.data);
    if (tips.hitCount <= 0)
        tips.words.clear();
    if (items_.isEmpty() && tips.words.isEmpty())
        return;

    items_ = tips.words;
    firstRow_ = 0;
    hoveredRow_ = kNoRow;
    selectRow(kNoRow);
    // Comes last because sizeHint() follows the new rows.
    Q_EMIT showPopoverSearchTips(items_.isEmpty());
}

std::optional<QString> ZVSearchTipsViewController::selectTips() const
{
    // The index holds because the selection is dropped whenever the rows are replaced.
    return selectedRow_ == kNoRow ? std::nullopt : std::optional(items_[selectedRow_]);
}

void ZVSearchTipsViewController::upArrowHitEvent()
{
    // From the first row, or from none, this wraps to the last. With no rows it yields -1, which
    // is kNoRow.
    selectRow(selectedRow_ > 0 ? selectedRow_ - 1 : rowCount() - 1);
}

void ZVSearchTipsViewController::downArrowHitEvent()
{
    // The remainder by 0 rows would be undefined. Otherwise kNoRow + 1 is row 0, and the last row
    // wraps to it as well.
    if (!items_.isEmpty())
        selectRow((selectedRow_ + 1) % rowCount());
}

void ZVSearchTipsViewController::selectRow(int row)
{
    selectedRow_ = row;
    // Scrolls no further than needed: with 12 rows shown from row 0, selecting row 12 clamps 0 to
    // the range 1 to 12 and moves the list by one.
    if (row != kNoRow)
        scrollTo(std::clamp(firstRow_, row + 1 - shownRowCount(), row));
    update();
}

void ZVSearchTipsViewController::scrollTo(int firstRow)
{
    // With 20 rows the last possible first row is 20 - 12 = 8. The upper bound is never negative,
    // as no more rows are shown than there are.
    firstRow_ = std::clamp(firstRow, 0, rowCount() - shownRowCount());
    update();
}

void ZVSearchTipsViewController::setHoveredRow(int row)
{
    if (std::exchange(hoveredRow_, row) != row)
        update();
}

int ZVSearchTipsViewController::shownRowCount() const
{
    return std::min(rowCount(), kMostRows);
}

QSize ZVSearchTipsViewController::sizeHint() const
{
    return {kWidth, shownRowCount() * kRowHeight + 2 * kPadding};
}

QRect ZVSearchTipsViewController::rowRect(int row) const
{
    return {1, kPadding + (row - firstRow_) * kRowHeight, width() - 2, kRowHeight};
}

int ZVSearchTipsViewController::rowAt(QPointF position) const
{
    // Only rows in view are tried; the padding above and below them gives kNoRow.
    for (int row = firstRow_; row < firstRow_ + shownRowCount(); ++row) {
        if (rowRect(row).contains(position.toPoint()))
            return row;
    }
    return kNoRow;
}

void ZVSearchTipsViewController::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int row = firstRow_; row < firstRow_ + shownRowCount(); ++row) {
        const QRect frame = rowRect(row);
        const QColor stripe = row % 2 ? theme::kPanel : theme::kPage;
        ZVSongListRowView{stripe, row == hoveredRow_, row == selectedRow_}.paint(painter, frame);
        const QRect icon(frame.x() + 10, frame.y() + (kRowHeight - kIconSide) / 2, kIconSide, kIconSide);
        paintIcon(painter, icon, "search", theme::kTextDisabled);
        paintText(painter, frame.adjusted(kIconRoom, 0, -kPadding, 0), items_[row],
                  theme::font(theme::kFontBody, row == selectedRow_ ? QFont::Bold : QFont::Normal), theme::kText);
    }
}

void ZVSearchTipsViewController::mouseMoveEvent(QMouseEvent* event)
{
    setHoveredRow(rowAt(event->position()));
}

void ZVSearchTipsViewController::mousePressEvent(QMouseEvent* event)
{
    // A press on the padding clears the selection, so its release searches for nothing.
    if (event->button() == Qt::LeftButton)
        selectRow(rowAt(event->position()));
}

void ZVSearchTipsViewController::mouseReleaseEvent(QMouseEvent* event)
{
    // A copy, because a listener may cancel() the list, and with it the selection, while the
    // signal is still being handled.
    const auto tip = selectTips();
    if (tip && event->button() == Qt::LeftButton && rowAt(event->position()) == selectedRow_)
        Q_EMIT showSearchViewByKey(*tip);
}

void ZVSearchTipsViewController::wheelEvent(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    // One row per event, however large the turn. The selection stays where it is and may leave the
    // view, but the hover is worked out again, since other rows now lie under the pointer.
    scrollTo(firstRow_ + (turn < 0) - (turn > 0));
    setHoveredRow(rowAt(event->position()));
}
