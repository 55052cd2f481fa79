/*
 * Draws the unfinished downloads and turns mouse, keys and menu into pause, resume and delete
 * calls on ZVDataManager. tasks_ and the rows of model_ run in parallel, so a row number finds its
 * task. Mouse events are resolved by targetAt() to a task and a button, kept in hovered_ and
 * pressed_, from which RowDelegate paints the button faces. A press on a button is withheld from
 * the base class, and activate() runs on its release. setTasks() replaces the list, while
 * updateRowOf() repaints a single row.
 */
#include "app/pages/mine/downloads/DownloadingTableView.h"

#include "app/foundation/Alert.h"
#include "app/kit/Icons.h"
#include "app/kit/scrolling/Forwarding.h"
#include "app/kit/scrolling/RowViews.h"
#include "app/kit/theme/Painting.h"
#include "app/library/ZVDataManager.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using namespace zv;

// The column titles take their places from ZVDownloadingCellView, the layout the rows use, so both
// line up as long as they are equally wide.
class Captions : public QWidget {
public:
    Captions()
    {
        setFixedHeight(theme::kControlHeight);
        theme::setBackground(*this, theme::kPage);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const ZVDownloadingCellView cell(rect());
        const std::pair<QRect, const char*> captions[] = {
            {cell.txtNum, "#"}, {cell.txtSongName, "歌曲"}, {cell.txtArtist, "歌手"}, {cell.progress, "进度"}};
        for (const auto& [column, text] : captions)
            paintText(painter, column, text, theme::font(theme::kFontSmall), theme::kTextMuted);
        painter.fillRect(0, height() - 1, width(), 1, theme::kHairline);
    }
};

} // namespace

// Paints a row from tasks_ instead of the model's data, so tasks_ must hold an entry for each row
// of the model.
class DownloadingTableView::RowDelegate : public QAbstractItemDelegate {
public:
    explicit RowDelegate(DownloadingTableView& table) : QAbstractItemDelegate(&table), table_(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const DownloadItemPtr& task = table_.tasks_.at(index.row());
        const bool isOnRow = table_.hovered_.task == task;
        ZVSongListRowView{index.row() % 2 != 0 ? theme::kStripe : theme::kPage, isOnRow,
                          option.state.testFlag(QStyle::State_Selected)}
            .paint(*painter, option.rect);
        // A button looks pressed only while the pointer is on the one that took the press. Slide
        // from delete to pause with the mouse held, and pause looks merely hovered.
        ZVDownloadingCellView(option.rect)
            .paint(*painter, *task, index.row() + 1,
                   {isOnRow, isOnRow ? table_.hovered_.button : Button::None, table_.pressed_ == table_.hovered_});
    }

    /// The table stretches every row to its own width.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {1, ZVDownloadingCellView::kHeight};
    }

private:
    const DownloadingTableView& table_;
};

DownloadingTableView::DownloadingTableView(QWidget* parent)
    : HeadedTableView(ZVDownloadingCellView::kHeight, parent), model_(new SongListModel(this))
{
    setObjectName("downloadingListView");
    setAccessibleName("正在下载的歌曲");
    setModel(model_);
    setItemDelegate(new RowDelegate(*this));
    setSelectionMode(ExtendedSelection);
    setCaptionView(new Captions);

    connect(&ZVDataManager::dataManager(), &ZVDataManager::downloadChanged, this, &DownloadingTableView::updateRowOf);
    connect(this, &ZVTableView::menuRequested, this, [this](const QPoint& position, const QModelIndex& index) {
        if (index.isValid())
            popUpMenu(position);
    });
    // A key that scrollForKey() takes does nothing more; any other that arrives here deletes the
    // selection.
    connect(this, &ZVTableView::keyDownEvent, this, [this](const QKeyEvent* event) {
        if (!scrollForKey(*this, *event))
            downloadingDelete(selectedSongs());
    });
}

void DownloadingTableView::setTasks(const DownloadItemList& tasks)
{
    // An unchanged list leaves the rows alone. Progress within a task needs no new rows, as
    // updateRowOf() repaints it.
    if (tasks == tasks_)
        return;
    // Must come before replaceRows(): songs() reads it, and painting or a selection lookup during
    // the change would index it by the new rows.
    tasks_ = tasks;
    const OnlineMediaItemList rows = songs();
    replaceRows(*model_, {rows.begin(), rows.end()});
    // Rows may have moved under a pointer that stands still, which sends no mouse event, so the
    // target is worked out again here.
    hover(viewport()->underMouse() ? targetAt(viewport()->mapFromGlobal(QCursor::pos())) : Target());
}

OnlineMediaItemList DownloadingTableView::songs() const
{
    OnlineMediaItemList songs;
    for (const DownloadItemPtr& task : tasks_)
        songs.append(task->mediaInfo());
    return songs;
}

// The songs come in the order of selectedIndexes(), which need not be that of the rows.
OnlineMediaItemList DownloadingTableView::selectedSongs() const
{
    OnlineMediaItemList songs;
    for (const QModelIndex& index : selectedIndexes())
        songs.append(tasks_.at(index.row())->mediaInfo());
    return songs;
}

// Works both ways: a task at rest is resumed, any other is paused.
void DownloadingTableView::downloadingPause(const DownloadItemInfo& task)
{
    if (task.isAtRest())
        ZVDataManager::dataManager().resumeDownloads({task.mediaInfo()});
    else
        ZVDataManager::dataManager().pauseDownloads({task.mediaInfo()});
}

void DownloadingTableView::downloadingDelete(const OnlineMediaItemList& songs)
{
    const QString question = QStringLiteral("是否删除这%1个下载任务？").arg(songs.size());
    // One song goes without a question. For three the alert is shown, and only its first button
    // deletes them.
    if (songs.size() <= 1 || showAlert("删除下载任务", question, "删除", "取消") == AlertResponse::FirstButton)
        ZVDataManager::dataManager().deleteDownloading(songs);
}

void DownloadingTableView::mousePressEvent(QMouseEvent* event)
{
    // Brought up to date first, because the test below and pressed_ rely on the target under this
    // very press.
    hover(targetAt(event->pos()));
    if (event->button() != Qt::LeftButton || hovered_.button == Button::None)
        return HeadedTableView::mousePressEvent(event);
    pressed_ = hovered_;
    viewport()->update();
}

void DownloadingTableView::mouseMoveEvent(QMouseEvent* event)
{
    hover(targetAt(event->pos()));
    // The base class was not told of a press on a button, so it is not given the drag that follows
    // either.
    if (!pressed_.task)
        HeadedTableView::mouseMoveEvent(event);
}

void DownloadingTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // Emptied before anything else, so the press ends wherever the mouse is let go; the local copy
    // still names the target for activate().
    const Target pressed = std::exchange(pressed_, {});
    if (!pressed.task)
        return HeadedTableView::mouseReleaseEvent(event);
    viewport()->update();
    // Letting go elsewhere cancels the click. So does a row that moved: if another task has come
    // under the pointer since the press, the targets differ.
    if (pressed == targetAt(event->pos()))
        activate(pressed, event->globalPosition().toPoint());
}

// Qt sends the second press of a quick pair as a double click. On a button it is handled as a
// press, or every second fast click would be lost.
void DownloadingTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Target target = targetAt(event->pos());
    if (target.button != Button::None)
        mousePressEvent(event);
    else if (target.task && event->button() == Qt::LeftButton)
        downloadingPause(*target.task);
}

bool DownloadingTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        hover({});
    if (event->type() != QEvent::ToolTip)
        return HeadedTableView::viewportEvent(event);
    const auto& help = static_cast<const QHelpEvent&>(*event);
    // An empty text hides a tip that is still showing, as when the pointer moves from a button to
    // the title.
    QToolTip::showText(help.globalPos(), toolTipAt(help.pos()), viewport());
    return true;
}

// The point is in viewport coordinates, like visualRect(). Beside the buttons the target still
// carries the task, which lets the whole row look hovered; outside the rows both parts are empty.
DownloadingTableView::Target DownloadingTableView::targetAt(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return {};
    return {tasks_.at(index.row()), ZVDownloadingCellView(visualRect(index)).buttonAt(point)};
}

QString DownloadingTableView::toolTipAt(const QPoint& point) const
{
    const Target target = targetAt(point);
    if (target.button == Button::BeginOrPause)
        return target.task->isAtRest() ? "开始下载" : "暂停下载";
    return target.button == Button::Delete ? "删除任务" : "";
}

void DownloadingTableView::hover(const Target& target)
{
    // exchange() stores the new target and returns the old one, so equality means that nothing
    // changed and no repaint is due.
    if (std::exchange(hovered_, target) == target)
        return;
    viewport()->setCursor(target.button == Button::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
    viewport()->update();
}

void DownloadingTableView::activate(const Target& target, const QPoint& screenPosition)
{
    if (target.button == Button::BeginOrPause)
        return downloadingPause(*target.task);
    if (target.button == Button::Delete)
        return downloadingDelete({target.task->mediaInfo()});
    // What remains is the More button. Its row becomes the sole selection because popUpMenu() acts
    // on the selected rows.
    selectionModel()->select(model_->index(int(tasks_.indexOf(target.task))), QItemSelectionModel::ClearAndSelect);
    popUpMenu(screenPosition);
}

void DownloadingTableView::popUpMenu(const QPoint& screenPosition)
{
    auto* menu = new QMenu(this);
    menu->setObjectName("downloadingMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const char* title, const char* name, const char* drawing, bool enabled, auto command) {
        QAction* action = menu->addAction(icon(drawing, theme::kTextSecondary), title, this, command);
        action->setObjectName(name);
        action->setEnabled(enabled);
    };

    ZVDataManager& lists = ZVDataManager::dataManager();
    // Copied into the commands, since popup() returns at once and the selection may change while
    // the menu is open.
    const OnlineMediaItemList songs = selectedSongs();
    const auto resting = std::ranges::count_if(
        selectedIndexes(), [this](const QModelIndex& index) { return tasks_.at(index.row())->isAtRest(); });
    // In a mixed selection, say one of three at rest, both commands are enabled: 1 > 0 and 1 < 3.
    add("开始下载", "menuResume", "play", resting > 0, [&lists, songs] { lists.resumeDownloads(songs); });
    add("暂停下载", "menuPause", "pause", resting < songs.size(), [&lists, songs] { lists.pauseDownloads(songs); });
    add("删除任务", "menuDelete", "trash", true, [this, songs] { downloadingDelete(songs); });
    menu->popup(screenPosition);
}

void DownloadingTableView::updateRowOf(qint64 songId)
{
    if (!isVisible())
        return;
    // A song that is not among the rows gives -1 and is passed over.
    if (const qsizetype row = tasks_.indexOf(ZVDataManager::dataManager().downloadingItem(songId)); row >= 0)
        update(model_->index(int(row)));
}
