#pragma once

#include <QObject>

class HeaderBar;
class PageRouter;
class SidebarLists;
class WindowModes;
class ZVUserEditViewController;

/// Where the account and the cloud synchronisation meet the main window: signing in and out, and what the header,
/// the sidebar and the page history show of it.
class AccountHooks : public QObject {
    Q_OBJECT

public:
    AccountHooks(QWidget& window, HeaderBar& header, SidebarLists& lists, PageRouter& router, WindowModes& modes);

    /// Starts what has to follow the user, and then the automatic login.
    void start();

    /// Opens the login window, over the main window in its normal mode.
    void userLogIn();
    /// The same, but without a network it only says so.
    void userLogInIfOnline();
    void signOut();

    /// Opens the user agreement in the browser.
    static void userRead();

Q_SIGNALS:
    void preferencesRequested();

private:
    /// The account's popover, made and connected on first use.
    ZVUserEditViewController& popover();
    void logInOut();
    void tryAutoLogin();
    void setCurrentIsLoging(bool running);
    void logInScuess(bool silent);
    void logInFailed(const QString& message);
    void autologinFail(const QString& message);
    void validateLoginWith(int code);
    void userStatusChanged();
    void onSyncEnd();
    void showSignedOut();
    void offerAnotherAccount(const QString& message, const QString& reason);

    HeaderBar& header_;
    SidebarLists& lists_;
    PageRouter& router_;
    WindowModes& modes_;
};
