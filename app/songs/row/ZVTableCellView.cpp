/*
 * Paints song rows from a SongRow built anew for each use, and takes hit tests, tool tips and the
 * animated area from the same class, so the pointer meets what was painted. The hovered and
 * pressed targets are set from outside through change(), which repaints the rows concerned. A
 * playing row enters itself in animatedRows_ while it is painted. A one-shot timer then moves to
 * the next frame and asks for those indicators again, and that paint enters the rows anew.
 */
#include "app/songs/row/ZVTableCellView.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/Icons.h"
#include "app/kit/images/ZVAnimatesView.h"
#include "app/kit/scrolling/RowViews.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"
#include "app/library/DownloadItemInfo.h"
#include "app/playback/ZVPlayList.h"
#include "app/songs/row/SongColumns.h"
#include "app/songs/row/SongListModel.h"
#include "app/songs/row/SongRowView.h"
#include "platform/Notifications.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using namespace zv;
using Control = SongRow::Control;

constexpr int kButtonImageSide = 18;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The title has its own colour; detail serves the artist, the album and the purchase, and figure
// the row number and the duration.
struct TextColours {
    QColor title;
    QColor detail;
    QColor figure;
};

TextColours coloursOf(const SongRow& contents, SongRowKind kind)
{
    const bool isDark = kind == SongRowKind::Mini;
    if (contents.withoutCopyright) {
        const QColor grey = isDark ? theme::kOnDarkMuted : theme::kTextMuted;
        return {grey, grey, grey};
    }
    TextColours colours = isDark ? TextColours{theme::kOnDark, theme::kOnDarkSecondary, theme::kOnDarkMuted}
                                 : TextColours{theme::kText, theme::kText, theme::kTextSecondary};
    // Only the queue marks the current song by its title's colour; the other kinds rely on the
    // indicator.
    if (SongColumns::isQueue(kind) && contents.playState != SongRow::PlayState::NotCurrent)
        colours.title = isDark ? theme::kAccent : theme::kAccentText;
    return colours;
}

} // namespace

ZVTableCellView::ZVTableCellView(SongRowKind kind, const SongListModel& model, QAbstractItemView& table)
    : QAbstractItemDelegate(&table), kind_(kind), model_(model), table_(table)
{
    // The callback takes no word of which row has changed, so it repaints all that is visible.
    const auto repaint = [this] { table_.viewport()->update(); };
    for (const char* name : {ZVNotificatonMyFavoriteState, ZVDownloadFinish, kDownloadedDeleteObject,
                             ZVPlayMusicItemChange, ZVPlayMusicItemPauseOrPlay})
        notifications::observe(name, this, repaint);
    connect(&ZVPlayList::sharedZVPlayList(), &ZVPlayList::currentIndexChanged, this, repaint);
}

void ZVTableCellView::setIsShowFeeIcon(bool shown)
{
    isShowFeeIcon_ = shown;
    table_.viewport()->update();
}

SongRow ZVTableCellView::contentsOf(int row) const
{
    // The row must exist and hold an item, since at() has no fallback for a bad position. Rows
    // count from 0 but their printed numbers from 1.
    return {*model_.items().at(row), kind_, table_.visualRect(model_.index(row)), row + 1, isShowFeeIcon_};
}

ZVTableCellView::Target ZVTableCellView::targetAt(const QPoint& point) const
{
    const QModelIndex index = table_.indexAt(point);
    // Beside the rows the result has row -1, which equals no painted row and so clears the marks.
    return index.isValid() ? Target{index.row(), contentsOf(index.row()).controlAt(point)} : Target{};
}

void ZVTableCellView::change(Target& mark, Target target)
{
    // Pointer moves within one control end here and cost no repaint.
    if (mark == target)
        return;
    // The new target is stored and the old one returned in a single step. Going from row 3 to row
    // 4 repaints 3 without its mark and then 4 with it. Row -1 makes an invalid index, which
    // update() ignores.
    table_.update(model_.index(std::exchange(mark, target).row));
    table_.update(model_.index(target.row));
}

void ZVTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const SongRow contents = contentsOf(row);
    paintBackground(*painter, option, row);
    paintTexts(*painter, contents, row);
    paintIndicator(*painter, contents, row);
    if (!contents.imageQuality.rect.isNull())
        paintImageCentred(*painter, contents.imageQuality.rect, contents.imageQuality.text);
    paintButton(*painter, contents.btnDownload, {row, Control::Download});
    // The row alone counts here, not the control: the more button appears wherever the pointer is
    // within the row.
    if (row == hovered_.row)
        paintButton(*painter, contents.btnMore, {row, Control::More});

    // The fading is meant for the like button alone. It is taken back afterwards, because the view
    // goes on to paint other rows with the same painter.
    painter->setOpacity(contents.likeEnabled ? 1 : theme::kDisabledOpacity);
    paintButton(*painter, contents.btnLike, {row, Control::Like});
    painter->setOpacity(1);
}

void ZVTableCellView::paintBackground(QPainter& painter, const QStyleOptionViewItem& option, int row) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = row == hovered_.row;
    // The mini player's rows have no stripes. Elsewhere odd row indexes are striped, so the first
    // row is plain and the second is not.
    if (kind_ == SongRowKind::Mini)
        SongRowView{hovered, selected}.paint(painter, option.rect);
    else
        ZVSongListRowView{row % 2 != 0 ? theme::kStripe : theme::kPage, hovered, selected}.paint(painter, option.rect);
}

void ZVTableCellView::paintTexts(QPainter& painter, const SongRow& contents, int row) const
{
    const auto paintField = [&](const SongRow::Field& field, const QFont& font, const QColor& colour,
                                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
        if (!field.rect.isEmpty())
            paintText(painter, field.rect, field.text, font, colour, alignment);
    };
    const TextColours colours = coloursOf(contents, kind_);
    const QFont body = theme::font();
    const QFont small = theme::font(theme::kFontSmall);

    // Link can become the hovered control only where SongRow::controlAt() reports it, so ordinary
    // titles are not underlined.
    const Target link{row, Control::Link};
    QFont titleFont = body;
    titleFont.setUnderline(hovered_ == link);
    // The pressed colour shows only while the pointer is still on the link, as the title takes
    // linkColour under the pointer alone.
    const QColor linkColour = pressed_ == link ? theme::kAccentDeep : theme::kAccentText;
    paintField(contents.txtSongName, titleFont, hovered_ == link ? linkColour : colours.title);
    paintField(contents.txtNum, small, colours.figure);
    paintField(contents.txtArtist, kind_ == SongRowKind::Mini ? small : body, colours.detail);
    paintField(contents.txtAlbum, body, colours.detail);
    paintField(contents.txtPrice, small, colours.detail);
    paintField(contents.txtBuyTime, small, colours.detail, kRight);
    // In the queue the more button takes the duration's place under the pointer.
    if (!(SongColumns::isQueue(kind_) && row == hovered_.row))
        paintField(contents.txtTime, small, colours.figure, kRight);
}

void ZVTableCellView::paintButton(QPainter& painter, const SongRow::Field& button, Target target) const
{
    if (button.rect.isNull())
        return;
    // Hovering is tested first, so a button that is held down while the pointer slides off it goes
    // back to its "_up" face.
    const char* face = hovered_ != target ? "_up" : pressed_ == target ? "_down" : "_hover";
    // The image is centred in the button: one at (100, 0) of 20 by 32 has it at (101, 7).
    const QRect image(button.rect.x() + (button.rect.width() - kButtonImageSide) / 2,
                      button.rect.y() + (button.rect.height() - kButtonImageSide) / 2, kButtonImageSide,
                      kButtonImageSide);
    paintImage(painter, image, button.text + face);
}

void ZVTableCellView::paintIndicator(QPainter& painter, const SongRow& contents, int row) const
{
    if (contents.playState == SongRow::PlayState::NotCurrent)
        return;
    // A paused song is drawn with the frame that was reached last, and asks for no further one.
    paintImageCentred(painter, contents.musicPlayState, ZVAnimatesView::frameName("musicList", frame_));
    if (contents.playState == SongRow::PlayState::Playing) {
        animatedRows_.insert(row);
        // One timer serves all playing rows; while it runs, another row only joins the set.
        if (!frameTimer_.isActive())
            frameTimer_.startOnce(ZVAnimatesView::kFrameInterval, [this] { showNextFrame(); });
    }
}

void ZVTableCellView::showNextFrame() const
{
    frame_ = (frame_ + 1) % ZVAnimatesView::kFrameCount;
    // The set is emptied before the repaints are asked for, so only rows that are really painted
    // again come back into it.
    for (const int row : std::exchange(animatedRows_, {})) {
        // The list may have become shorter since the row was painted: row 12 is skipped when 5
        // rows are left, as contentsOf() could not read it.
        if (row < model_.rowCount())
            table_.viewport()->update(contentsOf(row).musicPlayState);
    }
}

QSize ZVTableCellView::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The table stretches every row to its own width.
    return {1, SongColumns::rowHeight(kind_)};
}

bool ZVTableCellView::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    const QString tip = index.isValid() ? contentsOf(index.row()).toolTipAt(event->pos()) : QString();
    // An empty tip is passed on as it is, because showText() hides a tip still on display when it
    // gets an empty text.
    QToolTip::showText(event->globalPos(), tip.isEmpty() ? tip : plainToolTip(tip), view->viewport(), option.rect);
    return !tip.isEmpty();
}
