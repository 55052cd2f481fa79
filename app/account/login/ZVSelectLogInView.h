#pragma once

#include "app/account/login/LoginPanel.h"
#include "app/kit/buttons/ZVLogInButtonView.h"

class AgreementRow;

/// The first panel: the four ways to sign in, which need the agreement, and the link to register.
class ZVSelectLogInView : public LoginPanel {
    Q_OBJECT

public:
    ZVSelectLogInView();

Q_SIGNALS:
    void logInClick(ZVLogInButtonView::LogInType type);
    void regByZeva();

private:
    void reset() override;
    QWidget* makeMethodButtons();

    AgreementRow* agreement_;
};
