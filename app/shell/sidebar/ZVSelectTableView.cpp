/*
 * Turns clicks, keys and the context menu into signals and leaves changes of the playlists to
 * whoever listens. The selected row, the menu's row and the edited row are kept as persistent
 * indexes, so they follow their rows when others are inserted or removed and turn invalid when
 * their own row goes. Navigation runs through `selectRow`, which checks the row, moves the mark
 * with `markRow` and then sends `rowSelected`. Naming runs from `editRow` through the shared
 * editor to `songPlaylistNameEditFinish`.
 */
#include "app/shell/sidebar/ZVSelectTableView.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/Theme.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/shell/sidebar/TitleEditor.h"
#include "app/shell/sidebar/ZVSelectTabCellView.h"
#include "app/songs/share/ZVShareManager.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>

namespace {

using namespace std::chrono_literals;

constexpr auto kFadeTime = 250ms;
constexpr int kAddButtonSide = 28;
// Negative top and bottom margins shrink the field: in a row 28 high it is 26 high, while it
// reaches 6 left and 4 right of the title.
constexpr QMargins kEditorOutset{6, -1, 4, -1};

} // namespace

ZVSelectTableView::ZVSelectTableView(QWidget* parent)
    : ZVTableView(parent), rows_(new SidebarModel(this)), editor_(new TitleEditor(viewport())),
      newRowOpacity_([this] { viewport()->update(); }, 1)
{
    setObjectName("tableBarView");
    setAccessibleName("导航");
    setModel(rows_);
    setItemDelegate(new ZVSelectTabCellView(*this));
    setSelectionMode(NoSelection);
    setUniformItemSizes(false);
    zv::theme::setBackground(*viewport(), zv::theme::kPanel);
    for (int row = 0; row < rows_->rowCount(); ++row) {
        if (rows_->at(row).isBtnAction)
            addButtonToRow(row);
    }

    connect(editor_, &TitleEditor::finished, this, [this](const QString& text) {
        // The row is taken out before the signal goes, so a listener may start another edit
        // without having its row cleared afterwards.
        Q_EMIT songPlaylistNameEditFinish(std::exchange(editedRow_, QModelIndex()), text);
    });
    connect(rows_, &SidebarModel::rowsInserted, this, [this](const QModelIndex&, int row) { fadeIn(row); });
    connect(rows_, &SidebarModel::rowsRemoved, this, [this] {
        // Also holds when some other row goes while nothing is edited; `abandon` then returns at
        // once.
        if (!editedRow_.isValid())
            editor_->abandon();
    });
}

void ZVSelectTableView::addButtonToRow(int row)
{
    auto* button = new ZVButton("tab_add", "btnAdd", "新建歌单");
    button->setFixedSize(kAddButtonSide, kAddButtonSide);
    connect(button, &ZVButton::clicked, this, &ZVSelectTableView::btnAddNewRow);

    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, zv::theme::kPageMargin / 2, 0);
    layout->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    // The view owns the holder from here and places it through the delegate's
    // `updateEditorGeometry`.
    setIndexWidget(rows_->index(row), holder);
}

void ZVSelectTableView::selectRow(int row)
{
    // A click below the last row arrives here as -1.
    if (row < 0 || row >= rows_->rowCount() || row == selectedRow() || rows_->at(row).isGroup)
        return;
    if (row >= SidebarRow::kFirstList && !rows_->at(row).playlistInfo)
        return; // a new list that is still being named
    if (row == SidebarRow::kLiked && !ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().logIn()) {
        Q_EMIT logInNeeded();
        return;
    }
    markRow(row);
    Q_EMIT rowSelected(row);
}

void ZVSelectTableView::markRow(int row)
{
    selected_ = rows_->index(row);
    if (selected_.isValid() && isVisible())
        scrollTo(selected_);
    viewport()->update();
}

qreal ZVSelectTableView::opacityOfRow(const QModelIndex& index) const
{
    return newRows_.contains(index) ? newRowOpacity_.value() : 1;
}

void ZVSelectTableView::fadeIn(int row)
{
    if (!isVisible())
        return;
    // Rows that arrive during a fade join it and all start again from 0; rows of a finished fade
    // are dropped first, or they would fade once more.
    if (!newRowOpacity_.isRunning())
        newRows_.clear();
    newRows_.append(rows_->index(row));
    newRowOpacity_.jumpTo(0);
    newRowOpacity_.moveTo(1, kFadeTime);
}

void ZVSelectTableView::editRow(int row)
{
    // Taken before the running edit ends: if that removes row 13, the row asked for as 15 is found
    // at 14.
    const QPersistentModelIndex index = rows_->index(row);
    editor_->finish(); // which may remove a row
    if (!index.isValid())
        return;
    editedRow_ = index;
    scrollTo(index);
    placeEditor();
    editor_->begin(rows_->at(index.row()).title);
}

// The editor is a child of the viewport and does not move with the rows, so scrolling and new
// geometry both come back here.
void ZVSelectTableView::placeEditor()
{
    if (editedRow_.isValid())
        editor_->setGeometry(ZVSelectTabCellView::titleRect(visualRect(editedRow_)) + kEditorOutset);
}

void ZVSelectTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        selectRow(indexAt(event->pos()).row());
        setFocus(); // after the page has come, so that the deleting keys reach the row
    }
}

void ZVSelectTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || !rows_->at(index.row()).playlistInfo)
        return;
    // A copy of the key, since rows may move while the menu is open and a row number would then
    // name another list.
    const ListKey list = *rows_->at(index.row()).playlistInfo;

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const QString& title, const QString& name, auto action) {
        menu->addAction(title, this, action)->setObjectName(name);
    };
    const auto remove = [this, list] { Q_EMIT removalRequested(list); };
    if (rows_->at(index.row()).menuType == TabBarRowModel::MenuType::UserList) {
        menu->setObjectName("menuAdd");
        add("重命名", "editPlayList", [this, list] { editRow(rows_->rowOf(list)); });
        add("删除歌单", "deletePlayList", remove);
    } else {
        menu->setObjectName("menuCollect");
        const QList<ZVSongSheetInfo> sheets = ZVCollectSheetorMgr::shareIns().loadCollectedSheetlist();
        if (const auto sheet = std::ranges::find(sheets, list.id, &ZVSongSheetInfo::id); sheet != sheets.end())
            ZVShareManager::addShareMenu(*menu, this, *sheet);
        add("取消收藏", "deleteCollectSongList", remove);
    }

    menuRow_ = index;
    viewport()->update();
    connect(menu, &QMenu::aboutToHide, this, [this] {
        menuRow_ = QModelIndex();
        viewport()->update();
    });
    menu->popup(event->globalPos());
}

void ZVSelectTableView::keyPressEvent(QKeyEvent* event)
{
    // The decimal key of the keypad counts as a deleting key too.
    const bool isDeletingKey = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace ||
                               (event->key() == Qt::Key_Period && event->modifiers().testFlag(Qt::KeypadModifier));
    if (const auto list = selected_.isValid() ? rows_->at(selectedRow()).playlistInfo : std::nullopt;
        list && isDeletingKey)
        Q_EMIT removalRequested(*list);
    else
        ZVTableView::keyPressEvent(event);
}

void ZVSelectTableView::updateGeometries()
{
    ZVTableView::updateGeometries();
    placeEditor();
}

void ZVSelectTableView::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first, so that `visualRect` gives the row's new place.
    ZVTableView::scrollContentsBy(dx, dy);
    placeEditor();
}
