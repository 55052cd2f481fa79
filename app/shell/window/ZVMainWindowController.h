#pragma once

#include "app/shell/account/AccountHooks.h"
#include "app/shell/sidebar/PlaylistEditor.h"
#include "app/shell/sidebar/SidebarLists.h"
#include "app/shell/window/AppMenu.h"
#include "app/shell/window/LyricPresenter.h"
#include "app/shell/window/PageRouter.h"
#include "app/shell/window/WindowModes.h"
#include "app/shell/window/ZVPlayerWindow.h"

class HeaderBar;
class PlayBar;
class ZVCoverView;

namespace zv {
class SearchField;
}

/// Owns the main window and connects its parts; each part has its operations in a class of its own.
class ZVMainWindowController : public QObject {
    Q_OBJECT

public:
    ZVMainWindowController();
    ~ZVMainWindowController() override;

    /// Opens the first page, and starts the cloud synchronisation and the automatic login.
    void initMainWindowInfo();

    [[nodiscard]] ZVPlayerWindow& window() { return window_; }
    [[nodiscard]] const AppMenu& appMenu() const { return menu_; }
    [[nodiscard]] WindowModes& windowModes() { return modes_; }
    [[nodiscard]] PageRouter& router() { return router_; }
    [[nodiscard]] AccountHooks& accountHooks() { return account_; }

private:
    void layOutWindow();
    void connectParts();
    void connectLyrics();
    void connectMenu();
    void addNotification();
    void showDownloadCoverView(bool shown);

    ZVPlayerWindow window_;
    AppMenu menu_;
    zv::SearchField* const searchField_;
    HeaderBar* const windowTitleView_;
    ZVSelectTableView* const tableBarView_;
    ContentPane* const mainBox_;
    PlayBar* const bottomView_;
    ZVCoverView* coverView_ = nullptr;
    PageRouter router_;
    WindowModes modes_;
    LyricPresenter lyrics_;
    SidebarLists lists_;
    PlaylistEditor editor_;
    AccountHooks account_;
};
