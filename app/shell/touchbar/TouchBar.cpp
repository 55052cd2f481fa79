/*
 * Shows a small strip of player controls at the bottom of the screen while the application is
 * active. Two bars lie in one stack: the main one, and one with the play modes, which the popover
 * button opens and a choice or the close button leaves. The buttons keep no play mode of their
 * own: they set it on the player and redraw from its signals. Their observers also run once at the
 * start, so the pictures are right before the first change.
 */
#include "app/shell/touchbar/TouchBar.h"

#include "app/kit/Theme.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/lyrics/desktop/ZVDesktopLrcWindowController.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/PlayerCommands.h"
#include "app/shell/player/PlayerControls.h"
#include "app/shell/touchbar/ZVTouchBarCustomView.h"
#include "app/shell/window/WindowModes.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedLayout>

namespace {

using namespace zv;

constexpr QSize kSize{720, 44};
constexpr QSize kButtonSize{48, 36};
constexpr int kStripHeight = 28;
constexpr int kGap = 8;

// The values are the positions in the stack.
enum Bar { MainBar, PlayModeBar };

struct Segment {
    PlayMode mode;
    const char* image;
    const char* title;
};

// Order matters: the first entry's picture stands in for an unlisted mode, and the position ends
// up in each button's object name.
constexpr Segment kSegments[] = {
    {PlayMode::ListLoop, "index_touchBar_circle", "列表循环"},
    {PlayMode::Random, "index_touchBar_random", "随机播放"},
    {PlayMode::InOrder, "index_touchBar_order", "顺序播放"},
    {PlayMode::Single, "index_touchBar_single", "单曲循环"},
};

ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

QHBoxLayout* makeRow(QWidget* bar)
{
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(kGap, 0, kGap, 0);
    row->setSpacing(0);
    return row;
}

ZVButton* addButton(QBoxLayout& row, ZVButton* button)
{
    button->setFixedSize(kButtonSize);
    row.addWidget(button);
    return button;
}

// The connections end with `owner`, so an observer may keep a pointer to that button.
void followPlayMode(QObject* owner, const std::function<void()>& observer)
{
    QObject::connect(&player(), &ZVMusicPlayer::playModeChanged, owner, observer);
    QObject::connect(&player(), &ZVMusicPlayer::playListTypeChanged, owner, observer);
    observer();
}

void addProgressStrip(QBoxLayout& row)
{
    auto* strip = new ZVTouchBarCustomView;
    strip->setFixedHeight(kStripHeight);
    QSizePolicy policy = strip->sizePolicy();
    // Keeps the gap when the strip is hidden for want of a song; the buttons would otherwise
    // shift.
    policy.setRetainSizeWhenHidden(true);
    strip->setSizePolicy(policy);
    row.addSpacing(kGap);
    // This gives the strip its parent, before `setVisible` below could show it as a window of its
    // own.
    row.addWidget(strip, 1);
    row.addSpacing(kGap);

    QObject::connect(strip, &ZVTouchBarCustomView::sliderValueChange, strip,
                     [strip] { PlayerCommands::shared().sliderChangeUpdateCurrentTime(strip->currentValue()); });
    QObject::connect(strip, &ZVTouchBarCustomView::sliderValueChangeEnd, strip,
                     [strip] { PlayerCommands::shared().playSliderDidClick(strip->currentValue()); });
    nowPlaying::followPosition(strip, [strip](const nowPlaying::Position& position) {
        strip->setTimeText(position.elapsed);
        strip->updatFloatValue(position.fraction);
    });
    nowPlaying::followSong(strip, [strip] { strip->setVisible(nowPlaying::song() != nullptr); });
}

ZVButton* makeWindowModeButton(WindowModes& modes)
{
    auto* button = new ZVButton("index_touchbar_narrow", "btnWindowModeChange", "切换窗口");
    const auto update = [button](ZVWindowMode mode) {
        button->setImageName(mode == ZVWindowMode::Mini ? "index_touchbar_boost" : "index_touchbar_narrow");
        // Full screen offers no switch to the mini window, so the button is greyed.
        button->setEnabled(mode != ZVWindowMode::FullScreen);
    };
    QObject::connect(button, &ZVButton::clicked, &modes, &WindowModes::miniModeOrDefaultMode);
    QObject::connect(&modes, &WindowModes::modeChanged, button, update);
    update(modes.mode());
    return button;
}

} // namespace

// Without a parent it is a window of its own. The flags keep it on top, unmanaged and without the
// focus, so a click on it leaves the main window active.
TouchBar::TouchBar(WindowModes& modes)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::BypassWindowManagerHint),
      bars_(new QStackedLayout(this))
{
    setObjectName("touchBar");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips); // it never becomes the active window
    setFixedSize(kSize);
    theme::setBackground(*this, theme::kPlayBar);
    bars_->insertWidget(MainBar, makeMainBar(modes));
    bars_->insertWidget(PlayModeBar, makePlayModeBar());

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TouchBar::followApplication);
    // The application may be active already, in which case no signal would come to show the bar.
    followApplication(QGuiApplication::applicationState());
}

QWidget* TouchBar::makeMainBar(WindowModes& modes)
{
    auto* bar = new QWidget;
    QHBoxLayout* row = makeRow(bar);
    addButton(*row, playerControls::previousButton("mini"));
    addButton(*row, playerControls::playButton("mini"));
    addButton(*row, playerControls::nextButton("mini"));
    addProgressStrip(*row);

    ZVButton* popover = addButton(*row, new ZVButton(kSegments[0].image, "popoverTouchBarItem", "播放模式"));
    connect(popover, &ZVButton::clicked, this, [this] { bars_->setCurrentIndex(PlayModeBar); });
    followPlayMode(popover, [popover] {
        const auto* segment = std::ranges::find(kSegments, player().playMode(), &Segment::mode);
        popover->setImageName(segment == std::end(kSegments) ? kSegments[0].image : segment->image);
        // Greyed for radio; `playListTypeChanged` runs this again when another kind of list is
        // played.
        popover->setEnabled(player().playListType() != PlayListType::Radio);
    });

    addButton(*row, makeWindowModeButton(modes));
    return bar;
}

QWidget* TouchBar::makePlayModeBar()
{
    auto* bar = new QWidget;
    bar->setObjectName("segPlayMode");
    QHBoxLayout* row = makeRow(bar);
    const auto dismissPopover = [this] { bars_->setCurrentIndex(MainBar); };
    row->addStretch();
    for (const Segment& segment : kSegments) {
        // The distance from the array's start is the index: Random is second and gives
        // `segPlayMode1`.
        const QString name = "segPlayMode" + QString::number(&segment - kSegments);
        ZVButton* button = addButton(*row, new ZVButton(segment.image, name, segment.title));
        // `segment` refers to an element of the static array, so the captured reference outlives
        // the loop.
        connect(button, &ZVButton::clicked, this, [&segment, dismissPopover] {
            player().setPlayMode(segment.mode);
            dismissPopover();
        });
        followPlayMode(button, [button, &segment] {
            if (player().playMode() == segment.mode)
                button->updateButtonImage(QString(segment.image) + "_hover");
            else
                button->setImageName(segment.image);
        });
    }
    connect(addButton(*row, new ZVButton("mini_fork", "btnClosePopover", "关闭")), &ZVButton::clicked, this,
            dismissPopover);
    return bar;
}

void TouchBar::followApplication(Qt::ApplicationState state)
{
    const QRect area = screen()->availableGeometry();
    // On an area of 1920 by 1040 at the origin the centre is 959, so the bar lies at x = 599 and y
    // = 996, flush with the lower edge. QRect's `bottom` would be one less than `y + height`.
    move(area.center().x() - width() / 2, area.y() + area.height() - height());
    setVisible(state == Qt::ApplicationActive);
    // Comes after the move, so that the lyrics window is given the bar's new place.
    if (isVisible())
        ZVDesktopLrcWindowController::shareWindowController().keepClearOf(frameGeometry());
}
