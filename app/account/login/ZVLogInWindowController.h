#pragma once

#include "app/account/login/LoginSheet.h"
#include "app/kit/buttons/ZVLogInButtonView.h"
#include "platform/Shared.h"

struct Registration;
class ZVLogInZevaView;
class ZVRegisteredMail;
class ZVRegisteredPhone;
class ZVRegisteredView;
class ZVSelectLogInView;
class ZVThirdparyLoginView;

/// The login window: it shows the panels for signing in and registering over the main window, one at a time.
/// Whoever opens it hears the outcome through the signals, and closes it.
class ZVLogInWindowController : public QObject {
    Q_OBJECT

public:
    enum class LoginUIType {
        QQ = 0,
        Weibo = 1,
        WeChat = 2,
        Account = 3,
        Chooser = 4,
        Registration = 5,
        SmsCode = 6,
        ActivationMail = 7,
    };

    static ZVLogInWindowController& shareWindowController() { return zv::shared<ZVLogInWindowController>(); }

    ~ZVLogInWindowController() override;

    void setParentsWindow(QWidget* window);
    /// Every opening starts on the chooser. Keeps gIsChildPanelShown.
    void logInWindowDisplay(bool display);
    [[nodiscard]] bool isShown() const { return sheet_ && !sheet_->isHidden(); }
    /// Made on first use.
    [[nodiscard]] QWidget* window();

Q_SIGNALS:
    /// Someone has signed in by hand; `silent` is always false.
    void logInScuess(bool silent);
    /// A provider's sign-in failed. The failures of an account's sign-in stay within the window.
    void logInFailed(const QString& message);

private:
    void buildWindow();
    void observeOutcomes();
    void setwindowFrameWithLoginUIType(LoginUIType type);
    void openSelectLogInWindow() { setwindowFrameWithLoginUIType(LoginUIType::Chooser); }
    void openIfOnline(LoginUIType type);
    void logInClick(ZVLogInButtonView::LogInType type);
    void openPhoneCheckViewByPhoneNumber(const Registration& registration);
    void openEMailCheckViewByEMail(const Registration& registration);
    void zevaLoginFailed(const QString& message);
    void alertError(const QString& message);

    QPointer<QWidget> parentsWindow_;
    /// Owns the panels, and dies with the parent window.
    QPointer<LoginSheet> sheet_;
    ZVSelectLogInView* selectLoginView_ = nullptr;
    ZVLogInZevaView* loginZevaView_ = nullptr;
    ZVRegisteredView* registeredView_ = nullptr;
    ZVRegisteredPhone* registeredPhoneView_ = nullptr;
    ZVRegisteredMail* registeredMailView_ = nullptr;
    ZVThirdparyLoginView* thirdparyLoginView_ = nullptr;
};
