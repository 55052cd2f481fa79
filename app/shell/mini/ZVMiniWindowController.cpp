/*
 * Keeps the window in line with `displayType_`, which changes in two ways. A click on the face
 * goes through `togglePanel` to `showContentViewMode`, which sets panels, focus, height and icons
 * together. A click on the picture starts a glide in `songImageView_`, which reports back to
 * `updateContentUI`, and that merely swaps the cover and the lyric. The list stands apart and is
 * made when first asked for.
 */
#include "app/shell/mini/ZVMiniWindowController.h"

#include "app/foundation/Product.h"
#include "app/kit/text/Label.h"
#include "app/lyrics/views/ZVLyricView.h"
#include "app/playback/ZVPlayList.h"
#include "app/shell/mini/CoverView.h"
#include "app/shell/mini/ZVMiniImageView.h"
#include "app/shell/player/CoverFeed.h"
#include "app/songs/queue/QueueTableView.h"

namespace {

constexpr std::chrono::milliseconds kResizeTime{200};
/// A square, which the three panels share.
constexpr QRect kPanel{0, CoverView::kSize.height(), CoverView::kSize.width(), CoverView::kSize.width()};
constexpr QMargins kLyricMargins{16, 15, 16, 15};
constexpr int kLyricLineHeight = 29;

} // namespace

// The glide's callback adds the panel's height to the face's 136 pixels, so the window is between
// 136 and 476 high. It starts fully open, to match the initial `displayType_`.
ZVMiniWindowController::ZVMiniWindowController(QWidget& normalWindow)
    : normalWindow_(normalWindow), coverView_(new CoverView(this)), songImageView_(new ZVMiniImageView(this)),
      lyrcView_(new ZVLyricView(this)),
      panelHeight_([this] { setFixedHeight(kPanel.top() + qRound(panelHeight_.value())); }, kPanel.height())
{
    setObjectName("miniWindow");
    setWindowTitle(kProductName);
    setAccessibleName("迷你播放器");
    setFixedSize(kPanel.width(), kPanel.top() + kPanel.height());
    // It first appears under the button that asked for it, and after that wherever the listener left it.
    move(normalWindow.geometry().topRight() - rect().topRight());

    // Comes before the feed is attached, because `setImage` cuts its pictures to this size.
    songImageView_->setGeometry(kPanel);
    CoverFeed::attach(*songImageView_, kPanel.width(),
                      [this](const QImage& cover) { songImageView_->setImage(cover); });

    // Leaves 308 by 310 pixels, starting at (16, 151).
    lyrcView_->setGeometry(kPanel - kLyricMargins);
    // Clicks on the lyric must reach the picture beneath, which switches the look.
    lyrcView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lyrcView_->setTextSize(zv::theme::kFontLarge);
    lyrcView_->setLineHeight(kLyricLineHeight);
    lyrcView_->setTextColor(zv::theme::kOnDark);
    lyrcView_->followPlayer();
    // `showContentViewMode` is not called here, since the defaults of the members already agree on
    // the lyric. Calling it would also end the picture's vivid first look.
    coverView_->updateButtonActivation(displayType_);

    connect(coverView_, &CoverView::panelClicked, this, &ZVMiniWindowController::togglePanel);
    connect(coverView_, &CoverView::windowNormalClicked, this, &ZVMiniWindowController::showNormalWindow);
    connect(coverView_, &CoverView::closeClicked, this, &QWidget::close);
    connect(songImageView_, &ZVMiniImageView::updateContentUI, this, &ZVMiniWindowController::updateContentUI);
}

void ZVMiniWindowController::openWindow()
{
    showNormal();
    raise();
    activateWindow();
}

void ZVMiniWindowController::closeEvent(QCloseEvent*)
{
    Q_EMIT closed();
}

// Asking for the panel that is already open closes it: List on List gives FaceOnly, Lyric on List
// gives Lyric.
void ZVMiniWindowController::togglePanel(DisplayType panel)
{
    displayType_ = displayType_ == panel ? DisplayType::FaceOnly : panel;
    showContentViewMode();
}

void ZVMiniWindowController::showContentViewMode()
{
    const bool showsList = displayType_ == DisplayType::List;
    const bool showsLyric = displayType_ == DisplayType::Lyric;
    if (showsList && !songListTableView_)
        makeList();
    if (songListTableView_)
        songListTableView_->setVisible(showsList);
    // A hidden list must not keep the deleting keys.
    (showsList ? static_cast<QWidget*>(songListTableView_) : this)->setFocus();
    // Also stops a glide under way, whose closing signal would otherwise swap the panel just
    // chosen.
    songImageView_->setIsHasEffect(showsLyric);
    songImageView_->setVisible(showsLyric || displayType_ == DisplayType::Cover);
    lyrcView_->setVisible(showsLyric);

    const int height = displayType_ == DisplayType::FaceOnly ? 0 : kPanel.height();
    // Compared with the target and not the current height, so that changing panels while the
    // window is still growing does not start the glide anew.
    if (height != panelHeight_.target())
        panelHeight_.moveTo(height, kResizeTime);
    coverView_->updateButtonActivation(displayType_);
}

// Counts on the picture being shown, with or without the lyric; from any other state it would land
// on the cover.
void ZVMiniWindowController::updateContentUI()
{
    displayType_ = displayType_ == DisplayType::Cover ? DisplayType::Lyric : DisplayType::Cover;
    lyrcView_->setVisible(displayType_ == DisplayType::Lyric);
    coverView_->updateButtonActivation(displayType_);
}

void ZVMiniWindowController::makeList()
{
    songListTableView_ = new QueueTableView(SongRowKind::Mini, this);
    songListTableView_->setGeometry(kPanel);
    // A child made this late would lie on top of the others and hide the window's rim.
    songListTableView_->lower();
    songListTableView_->setNewListWindow([this] {
        Q_EMIT showNormalWindow();
        return &normalWindow_;
    });

    auto* txtNoneSongs = new zv::Label("播放列表还是空的，去添加几首歌吧", zv::theme::kFontBody,
                                       zv::theme::kOnDarkMuted, songListTableView_);
    txtNoneSongs->setObjectName("txtNoneSongs");
    txtNoneSongs->setAlignment(Qt::AlignCenter);
    txtNoneSongs->resize(kPanel.size());

    const auto& queue = ZVPlayList::sharedZVPlayList();
    // An empty queue shows the message in place of rows. For the radio the first row is selected,
    // whatever the queue's index.
    connect(songListTableView_, &QueueTableView::rowsChanged, this, [=, this, &queue](int count, bool isRadio) {
        txtNoneSongs->setVisible(count == 0);
        songListTableView_->selectRow(isRadio ? 0 : queue.currentMediaItemIndex());
    });
    connect(&queue, &ZVPlayList::currentIndexChanged, this, [this] {
        if (songListTableView_->isVisible())
            songListTableView_->updatePlayListItem();
    });
}
