/*
 * Lays out, paints and hit-tests one row of the unfinished downloads. The constructor cuts the
 * rectangle into columns, and paint() and buttonAt() both use these, so a button is hit where it
 * is drawn. The state of the task chooses the words, the colours and the play or pause image.
 * Nothing is kept between rows.
 */
#include "app/pages/mine/downloads/ZVDownloadingCellView.h"

#include "app/foundation/TextCleaner.h"
#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

namespace {

using namespace zv;

constexpr int kNumberWidth = 36;
constexpr int kArtistWidth = 132;
constexpr int kProgressWidth = 232;
constexpr int kButtonWidth = 28;
constexpr int kGap = 12;
// Measured from the top of the row: the bar covers 12 to 16 and the caption 20 to 40, within the
// height of 48.
constexpr int kBarTop = 12;
constexpr int kBarHeight = 4;
constexpr int kCaptionTop = 20;
constexpr int kCaptionHeight = 20;

// Kilobytes are cut to whole numbers and megabytes get one decimal: 1023 bytes give "0 KB", 1536
// give "1 KB" and 1572864 give "1.5 MB".
QString sizeText(qint64 bytes)
{
    constexpr qint64 kKilobyte = 1024;
    constexpr qint64 kMegabyte = 1024 * kKilobyte;
    if (bytes < kMegabyte)
        return QString::number(bytes / kKilobyte) + " KB";
    return QString::number(double(bytes) / kMegabyte, 'f', 1) + " MB";
}

QString failureText(DownloadFailure failure)
{
    switch (failure) {
    case DownloadFailure::NoAddress:
        return "无法获取下载地址";
    case DownloadFailure::Disk:
        return "磁盘已满或无法写入";
    // Every other failure is told as a broken connection.
    default:
        return "网络中断，下载失败";
    }
}

} // namespace

ZVDownloadingCellView::ZVDownloadingCellView(const QRect& row)
{
    QRect rest = row.adjusted(theme::kPageMargin, 0, -theme::kPageMargin, 0);
    // Cuts a column off the right end of rest, then drops the gap to its left. QRect::right() is
    // the last pixel inside, hence the +1 and -1: from a rest of 0 to 999, a width of 28 takes 972
    // to 999 and leaves 0 to 971.
    const auto takeRight = [&rest](int width, int gapBefore) {
        const QRect taken(rest.right() + 1 - width, rest.y(), width, rest.height());
        rest.setRight(taken.left() - 1 - gapBefore);
        return taken;
    };
    btnDelete = takeRight(kButtonWidth, 0);
    btnBeginOrPause = takeRight(kButtonWidth, 2 * kGap);
    progress = takeRight(kProgressWidth, kGap);
    txtArtist = takeRight(kArtistWidth, kGap);
    btnMore = takeRight(kButtonWidth, 0);
    // The title gets whatever the fixed columns leave, less the number's width, so it alone grows
    // with the window. If 504 pixels are left, it takes 468 and the number keeps 36.
    txtSongName = takeRight(rest.width() - kNumberWidth, 0);
    txtNum = rest;
}

QString ZVDownloadingCellView::stateText(const DownloadItemInfo& task)
{
    switch (task.downloadState()) {
    case DownloadState::Downloading:
        // Connecting is shown only while both size and speed are unknown. A running download of
        // known size that stalls reads "0 KB/s".
        return task.totalSize() > 0 || task.speed() > 0 ? sizeText(task.speed()) + "/s" : "正在连接…";
    case DownloadState::Paused:
        return "已暂停";
    case DownloadState::Waiting:
        return "等待下载";
    case DownloadState::Failed:
        break;
    }
    return failureText(task.failure());
}

// The columns keep the full height of the row, so a click above or below the image still hits its
// button.
ZVDownloadingCellView::Button ZVDownloadingCellView::buttonAt(const QPoint& point) const
{
    if (btnMore.contains(point))
        return Button::More;
    if (btnBeginOrPause.contains(point))
        return Button::BeginOrPause;
    return btnDelete.contains(point) ? Button::Delete : Button::None;
}

void ZVDownloadingCellView::paint(QPainter& painter, const DownloadItemInfo& object, int number,
                                  const Pointer& pointer) const
{
    const auto paintButton = [&](Button button, const QRect& place, const QString& image) {
        // The pressed face needs the pointer on this button too; isPressed alone changes nothing.
        const char* face = pointer.hovered != button ? "_up" : pointer.isPressed ? "_down" : "_hover";
        paintImageCentred(painter, place, image + face);
    };
    paintText(painter, txtNum, QString::number(number), theme::font(theme::kFontSmall), theme::kTextSecondary);
    paintText(painter, txtSongName, cleanText(object.mediaInfo()->title()), theme::font(), theme::kText);
    paintText(painter, txtArtist, cleanText(object.mediaInfo()->artist()), theme::font(), theme::kText);
    paintProgress(painter, object);
    if (pointer.isOnRow)
        paintButton(Button::More, btnMore, "list_more");
    paintButton(Button::BeginOrPause, btnBeginOrPause, object.isAtRest() ? "list_play" : "list_pause");
    paintButton(Button::Delete, btnDelete, "list_delete");
}

void ZVDownloadingCellView::paintProgress(QPainter& painter, const DownloadItemInfo& task) const
{
    const bool hasFailed = task.downloadState() == DownloadState::Failed;
    const bool isRunning = task.downloadState() == DownloadState::Downloading;

    QRectF bar(progress.x(), progress.y() + kBarTop, progress.width(), kBarHeight);
    paintPill(painter, bar, theme::kHalo);
    if (task.progress() > 0) {
        // At least as wide as the bar is high, so that the pill keeps its round ends, and never
        // wider than the track. Of 232 pixels, a progress of 0.01 would give 2.32 and becomes 4,
        // while 0.5 gives 116.
        bar.setWidth(std::clamp<qreal>(bar.width() * task.progress(), kBarHeight, bar.width()));
        paintPill(painter, bar, isRunning ? theme::kAccentDeep : hasFailed ? theme::kDanger : theme::kTextDisabled);
    }

    const QRect caption(progress.x(), progress.y() + kCaptionTop, progress.width(), kCaptionHeight);
    const QFont font = theme::font(theme::kFontSmall);
    paintText(painter, caption, stateText(task), font,
              isRunning   ? theme::kTextSecondary
              : hasFailed ? theme::kDanger
                          : theme::kTextMuted);
    // Shares the caption's rectangle with the state text, but at its right end: "1.5 MB / 4.0 MB",
    // or "1.5 MB" alone while the total is unknown.
    if (task.currentSize() > 0) {
        const QString ofTotal = task.totalSize() > 0 ? " / " + sizeText(task.totalSize()) : QString();
        paintText(painter, caption, sizeText(task.currentSize()) + ofTotal, font, theme::kTextMuted,
                  Qt::AlignRight | Qt::AlignVCenter);
    }
}
