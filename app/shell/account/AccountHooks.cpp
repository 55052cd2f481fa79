#include "app/shell/account/AccountHooks.h"

#include "app/account/LoginManager.h"
#include "app/account/SignInPrompts.h"
#include "app/account/login/ZVLogInWindowController.h"
#include "app/account/popover/ZVUserEditViewController.h"
#include "app/foundation/Alert.h"
#include "app/foundation/InterfaceFlags.h"
#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/overlays/NetworkNotice.h"
#include "app/kit/overlays/WebPage.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playlists/ZVPlaylistWindowController.h"
#include "app/shell/sidebar/SidebarLists.h"
#include "app/shell/window/HeaderBar.h"
#include "app/shell/window/PageRouter.h"
#include "app/shell/window/WindowModes.h"
#include "comm/CoreNotificationNames.h"
#include "dbmgr/ZVDBService/ZVDBUserService.h"
#include "fee/ZVMusicFeeUserManager.h"
#include "platform/Notifications.h"
#include "platform/Secrets.h"
#include "platform/ServiceSettings.h"
#include "sync/CloudManager.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"
#include "user/CUserInfoManager.h"
#include "user/UserNotifications.h"

namespace {

using zv::notifications::observe;
using zv::notifications::post;
using Type = ZVHudAlert::Type;

ZVLocalDefaultsConfig& state()
{
    return ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
}

ZVLogInWindowController& loginWindow()
{
    return ZVLogInWindowController::shareWindowController();
}

} // namespace

AccountHooks::AccountHooks(QWidget& window, HeaderBar& header, SidebarLists& lists, PageRouter& router,
                           WindowModes& modes)
    : header_(header), lists_(lists), router_(router), modes_(modes)
{
    loginWindow().setParentsWindow(&window);
    connect(&loginWindow(), &ZVLogInWindowController::logInScuess, this, &AccountHooks::logInScuess);
    connect(&loginWindow(), &ZVLogInWindowController::logInFailed, this, &AccountHooks::logInFailed);
    connect(&header_, &HeaderBar::logInOut, this, &AccountHooks::logInOut);
    connect(&SignInPrompts::instance(), &SignInPrompts::logInRequested, this, &AccountHooks::userLogIn);
    connect(&LoginManager::instance(), &LoginManager::validateLoginWith, this, &AccountHooks::validateLoginWith);

    observe(zvNotificationAutologinDidFinish, this, [this] {
        setCurrentIsLoging(false);
        logInScuess(true);
    });
    observe(zvNotificationAutologinDidFail, this,
            [this](const zv::Notification& news) { autologinFail(news.object.toString()); });
    observe(zvNotificationLoginStateChanged, this, [this] { userStatusChanged(); });
}

ZVUserEditViewController& AccountHooks::popover()
{
    using Popover = ZVUserEditViewController;
    if (Popover* made = zv::sharedIfCreated<Popover>())
        return *made;
    Popover& popover = Popover::shareView();
    connect(&popover, &Popover::userEditViewShowPreferences, this, &AccountHooks::preferencesRequested);
    connect(&popover, &Popover::userEditViewLogout, this, &AccountHooks::signOut);
    connect(&popover, &Popover::userPersonalCenter, &router_, [this] { router_.showSongListDetail(PersonalCenter{}); });
    popover.setVipBadgeSource([] { return ZVMusicFeeUserManager::shareMgr().badgeImageName(); });
    return popover;
}

void AccountHooks::start()
{
    ZVMusicFeeUserManager::shareMgr();
    ZVCollectSheetorMgr::shareIns();
    connect(&CloudManager::Instance(), &CloudManager::syncStarted, this, [] { state().setCloudIn(true); });
    connect(&CloudManager::Instance(), &CloudManager::syncEnded, this, &AccountHooks::onSyncEnd);

    // A locked keyring asks for its password, so it is left alone unless there is somebody to sign in.
    if (zvsync::ZVDBUserService::GetInstance().HasAutoLoginUser())
        zv::Secrets::instance().whenLoaded({this, [this] { tryAutoLogin(); }});
}

void AccountHooks::userLogIn()
{
    if (modes_.mode() != ZVWindowMode::Normal)
        modes_.showNormalWindow();
    loginWindow().logInWindowDisplay(true);
}

void AccountHooks::userLogInIfOnline()
{
    if (zv::requireNetwork(&header_))
        userLogIn();
}

void AccountHooks::signOut()
{
    LoginManager::instance().loginOut();
    showSignedOut();
}

void AccountHooks::userRead()
{
    zv::openWebPage(zv::serviceAddress("userCentre") + "US/docs/SignDoc.htm");
}

void AccountHooks::logInOut()
{
    if (gIsAutoLoggingIn)
        return;
    if (!state().logIn())
        userLogIn();
    else if (popover().isVisable())
        popover().dismissPopover();
    else
        popover().showPopover(header_.userControl());
}

void AccountHooks::tryAutoLogin()
{
    // The listener may have signed in by hand while the keyring waited to be unlocked.
    if (!state().logIn())
        setCurrentIsLoging(LoginManager::instance().tryAutoLogin());
}

void AccountHooks::setCurrentIsLoging(bool running)
{
    gIsAutoLoggingIn = running;
    header_.setCurrentIsLoging(running);
}

void AccountHooks::logInScuess(bool silent)
{
    LoginManager::instance().validateLoginUser(true);
    if (!silent)
        ZVHudAlert::alertWithMessage("登录成功，欢迎体验音乐云", Type::Success);
    setCurrentIsLoging(false);
    state().setLogIn(true);
    state().setCloudIn(true);

    const auto& user = CUserInfoManager::Instance();
    header_.showUser(user.GetDisplayName(), user.GetPhoto());
    // Made with the first sign-in, not at launch: from then on it keeps itself up to date, its avatar ready to show.
    popover();
    // Later, when the login window has finished with the news and the user's lists are loaded.
    zv::postToMain(this, [] {
        loginWindow().logInWindowDisplay(false);
        post(ZVNotificatonMyFavoriteState);
    });
}

void AccountHooks::logInFailed(const QString& message)
{
    zv::postToMain(this, [] { loginWindow().logInWindowDisplay(false); });
    ZVHudAlert::alertWithWindow(&header_, Type::Error, message);
}

void AccountHooks::autologinFail(const QString& message)
{
    // An offline user is tried again every few minutes; that it still does not get through is no news.
    if (!gIsAutoLoggingIn && message.isEmpty())
        return;
    setCurrentIsLoging(false);
    state().setLogIn(false);
    post(ZVRecommandReloadUINotification);
    if (message.isEmpty())
        ZVHudAlert::alertWithMessage("自动登录失败，请手动登录", Type::Error);
    else
        offerAnotherAccount("自动登录失败", message);
}

void AccountHooks::validateLoginWith(int code)
{
    if (code != LoginManager::kUserNoLongerExists)
        return;
    signOut();
    offerAnotherAccount("提示", "当前账号在其他设备已注销");
}

void AccountHooks::userStatusChanged()
{
    if (!state().logIn())
        return;
    if (CUserInfoManager::Instance().HasUser()) {
        // What this computer has stored shows at once; the synchronisation may be slow.
        lists_.updateUserLists();
        // One that could not even start reports no end, and the lists would stay locked.
        state().setCloudIn(CloudManager::Instance().GetSyncState() == zvsync::SyncState::Syncing);
    } else {
        showSignedOut();
        ZVHudAlert::alertWithMessage("登录已失效，请重新登录", Type::Warning);
    }
}

void AccountHooks::onSyncEnd()
{
    state().setCloudIn(false);
    post(ZVNotificatonMyFavoriteState);
    post(kOnCloudSyncEnd);
    if (state().logIn())
        lists_.updateUserLists();
}

void AccountHooks::showSignedOut()
{
    LoginManager::instance().validateLoginUser(false);
    if (auto* popover = zv::sharedIfCreated<ZVUserEditViewController>())
        popover->dismissPopover();
    ZVPlaylistWindowController::shareWindowController().setWindowShow(false);
    header_.showSignedOut();
    lists_.removeUserLists();
    state().setLogIn(false);
    state().setCloudIn(false);
    router_.forgetUserPages();
    // Later, when the mirror holds the signed-out lists.
    zv::postToMain(this, [] { post(ZVNotificatonMyFavoriteState); });
}

void AccountHooks::offerAnotherAccount(const QString& message, const QString& reason)
{
    // Later, so that the other observers of the news do not wait for the listener's answer.
    zv::postToMain(this, [=, this] {
        if (showAlert(message, reason, "登录其他账号", "取消") == AlertResponse::FirstButton)
            userLogIn();
    });
}
