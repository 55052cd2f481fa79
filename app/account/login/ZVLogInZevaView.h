#pragma once

#include "app/account/login/LoginPanel.h"
#include "app/account/login/PanelParts.h"
#include "dbmgr/records/CUserInfo.h"

class QCheckBox;
class ZVInputView;

/// Signing in with a service account. It opens with the name of the last one that was used here.
class ZVLogInZevaView : public LoginPanel {
    Q_OBJECT

public:
    ZVLogInZevaView();

    void loginByZeva();
    /// Puts a failed sign-in into the error line, in our words and never the service's.
    void showErrorTip(const QString& message);

Q_SIGNALS:
    void otherLogIn();
    void regByZeva();

private:
    void reset() override;
    void setWaiting(bool waiting);

    ZVInputView* inputView_;
    zv::Label* txtError_;
    QCheckBox* btnAutoLogin_;
    ZVLogInButtonView* logIn_;
    zvsync::CUserInfo userInfo_;
};
