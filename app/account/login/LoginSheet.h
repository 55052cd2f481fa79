#pragma once

#include "app/account/login/LoginPanel.h"
#include "app/kit/overlays/Sheet.h"

/// The frame of the login window. Its panels are all LoginPanels, which are told when they come and go.
class LoginSheet : public zv::Sheet {
public:
    explicit LoginSheet(QWidget* parent) : Sheet("loginWindow", "登录", parent) {}

protected:
    void panelTurned(QWidget& panel, bool isShown) override { static_cast<LoginPanel&>(panel).setInWindow(isShown); }
};
