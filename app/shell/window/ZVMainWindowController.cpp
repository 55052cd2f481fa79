/*
 * Creates the parts of the main window, puts them into its layout and connects them to one
 * another, so that the header, sidebar, play bar and menu act on the router, the window modes and
 * the lyric without knowing them. The constructor does all the wiring; `initMainWindowInfo` then
 * opens the first page and starts the account. Messages are sent to the window of the current mode
 * through a callback that lives as long as this object.
 */
#include "app/shell/window/ZVMainWindowController.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/Theme.h"
#include "app/kit/overlays/Covers.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/kit/views/ZVMaskView.h"
#include "app/pages/search/SearchField.h"
#include "app/shell/player/PlayerCommands.h"
#include "app/shell/sidebar/ZVSelectTableView.h"
#include "app/shell/window/AuxiliaryWindows.h"
#include "app/shell/window/ContentPane.h"
#include "app/shell/window/HeaderBar.h"
#include "app/shell/window/PlayBar.h"
#include "app/shell/window/RatingTip.h"
#include "comm/CoreNotificationNames.h"
#include "platform/Notifications.h"

#include <QBoxLayout>

// Members are initialised in the order of their declaration, whatever the order written here. The
// header bar needs the search field and the menu, the router needs the pane and the sidebar, and
// the last helpers need the router, so each has to be declared after what it uses.
ZVMainWindowController::ZVMainWindowController()
    : searchField_(new zv::SearchField), windowTitleView_(new HeaderBar(searchField_, menu_)),
      tableBarView_(new ZVSelectTableView), mainBox_(new ContentPane), bottomView_(new PlayBar),
      router_(*mainBox_, *tableBarView_), modes_(window_, menu_), lyrics_(*mainBox_), lists_(*tableBarView_, router_),
      editor_(*tableBarView_, router_), account_(window_, *windowTitleView_, lists_, router_, modes_)
{
    layOutWindow();
    connectParts();
    connectLyrics();
    connectMenu();
    addNotification();
    ZVHudAlert::sharedZVHudAlert().setCurrentDisplayWindow([this] { return modes_.currentShowTypeWindow(); });
}

ZVMainWindowController::~ZVMainWindowController()
{
    // The callback holds `this` and reads `modes_`. It is replaced here because the members are
    // destroyed only after this body has run.
    ZVHudAlert::sharedZVHudAlert().setCurrentDisplayWindow({});
}

void ZVMainWindowController::initMainWindowInfo()
{
    tableBarView_->selectRow(SidebarRow::kRecommend);
    windowTitleView_->setFocus();
    account_.start();
    lists_.reloadMyCollectSheetlist();
}

void ZVMainWindowController::layOutWindow()
{
    auto* middle = new QHBoxLayout;
    middle->addWidget(tableBarView_);
    middle->addWidget(mainBox_);

    auto* column = new QVBoxLayout(window_.windowContentView());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(windowTitleView_);
    // Decided once, when the window is built. When the strip is hidden later, its height goes to
    // the middle row, the only one with a stretch factor.
    if (RatingTip::isDue())
        column->addWidget(new RatingTip);
    column->addLayout(middle, 1);
    column->addWidget(bottomView_);
    column->activate(); // so that the first page is laid out once, at its real size
}

void ZVMainWindowController::connectParts()
{
    connect(windowTitleView_, &HeaderBar::previousView, &router_, &PageRouter::previousView);
    connect(windowTitleView_, &HeaderBar::nextView, &router_, &PageRouter::nextView);
    connect(searchField_, &zv::SearchField::searchRequested, &router_, &PageRouter::showSearchViewByKey);
    connect(windowTitleView_, &HeaderBar::showMiniWindow, &modes_, &WindowModes::showMiniWindow);
    connect(bottomView_, &PlayBar::coverClicked, &modes_, &WindowModes::toggleFullScreen);
    connect(tableBarView_, &ZVSelectTableView::logInNeeded, &account_, &AccountHooks::userLogInIfOnline);
    // Triggers the menu's own action, so the request runs whatever is bound to that command
    // instead of a second way of opening it.
    connect(&account_, &AccountHooks::preferencesRequested, menu_.action(AppMenu::Command::Preferences),
            &QAction::trigger);

    // The state is read from the history anew after each change, including steps between entries
    // that share a page.
    connect(&router_, &PageRouter::historyChanged, this, [this] {
        windowTitleView_->setHistoryState(router_.history().canGoBack(), router_.history().canGoForward());
    });
    connect(&router_, &PageRouter::pageShown, this, [this] { windowTitleView_->setFocus(); });
}

void ZVMainWindowController::connectLyrics()
{
    connect(bottomView_, &PlayBar::lyricClicked, &lyrics_, &LyricPresenter::showLyricView);
    connect(&lyrics_, &LyricPresenter::buttonLit, bottomView_, &PlayBar::setLyricShown);
    // The side page lies over the content pane and would cover the new page. The desktop style is
    // left up, since it is not in the way.
    connect(&router_, &PageRouter::pageShown, &lyrics_, &LyricPresenter::hideSidePage);
    connect(&modes_, &WindowModes::modeChanged, &lyrics_, [this](ZVWindowMode mode) {
        if (mode == ZVWindowMode::FullScreen)
            lyrics_.hideDesktopWindow();
    });
    // Brings the current window forward only if it is on screen, so closing the lyric does not
    // reopen a window that was closed before.
    connect(&lyrics_, &LyricPresenter::closedByItsOwnButton, &modes_, [this] {
        if (modes_.currentShowTypeWindow()->isVisible())
            modes_.reOpenWindow();
    });
}

void ZVMainWindowController::connectMenu()
{
    using Command = AppMenu::Command;
    // Takes member functions as well as lambdas; `receiver` ends the connection when it is
    // destroyed.
    const auto bind = [this](Command command, auto* receiver, auto operation) {
        connect(menu_.action(command), &QAction::triggered, receiver, operation);
    };
    PlayerCommands* commands = &PlayerCommands::shared();
    bind(Command::Play, commands, &PlayerCommands::playAction);
    bind(Command::Previous, commands, &PlayerCommands::playPreviousItemAction);
    bind(Command::Next, commands, &PlayerCommands::playNextItemAction);
    bind(Command::Like, commands, &PlayerCommands::favorityClick);
    bind(Command::Lyric, &lyrics_, &LyricPresenter::showLyricView);
    bind(Command::VolumeUp, commands, &PlayerCommands::volumnUp);
    bind(Command::VolumeDown, commands, &PlayerCommands::volumnDown);
    bind(Command::Mute, commands, &PlayerCommands::volumnMute);
    bind(Command::MiniMode, &modes_, &WindowModes::miniModeOrDefaultMode);
    bind(Command::FullScreen, &modes_, &WindowModes::toggleFullScreen);
    bind(Command::SignOut, &account_, &AccountHooks::signOut);
    // Leaves at once, whereas closing a window ends the program only if there is no system tray.
    bind(Command::Quit, this, [] { QCoreApplication::exit(); });
    new AuxiliaryWindows(menu_, this);
    // Each window is given the shortcuts separately: the main window here, the desktop lyric when
    // its window is made, and the mini player in `WindowModes::makeMiniWindow`.
    menu_.addShortcutsTo(window_);
    connect(&lyrics_, &LyricPresenter::desktopWindowMade, this,
            [this](QWidget* window) { menu_.addShortcutsTo(*window); });
}

void ZVMainWindowController::addNotification()
{
    zv::notifications::observe(kNetWorkDisconnected, this,
                               [] { ZVHudAlert::alertWithMessage("你已与网络断开连接！", ZVHudAlert::Type::Warning); });
    zv::notifications::observe(ZVShowDownloadTipsNotification, this,
                               [this](const zv::Notification& news) { showDownloadCoverView(news.object.toBool()); });
}

void ZVMainWindowController::showDownloadCoverView(bool shown)
{
    // Made at the first notification and then kept, so later ones only show or hide it. Its parent
    // is the window's whole content, so it veils the header, sidebar and play bar along with the
    // page.
    if (!coverView_) {
        coverView_ = new ZVCoverView(window_.windowContentView());
        coverView_->setObjectName("coverView");
        coverView_->setBackgroundColor(zv::theme::kVeil);
        zv::fillParent(*coverView_);
    }
    coverView_->startAnimation(shown);
    coverView_->setVisible(shown);
    // Raised on each call, since widgets added to the content after the veil would otherwise lie
    // above it.
    coverView_->raise();
}
