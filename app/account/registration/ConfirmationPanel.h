#pragma once

#include "app/account/login/LoginPanel.h"
#include "app/account/login/PanelParts.h"
#include "app/account/registration/Registration.h"
#include "platform/Timer.h"

/// The second step of a registration: it says where the code or mail went, and offers to send it again after a minute.
class ConfirmationPanel : public LoginPanel {
    Q_OBJECT

public:
    /// Takes over the form's data and starts the countdown.
    void showView(const Registration& registration);

protected:
    struct Wording {
        QString objectName;
        QString heading;
        /// Stands above the phone number or address.
        QString sentTo;
        QString action;
    };

    /// `middle` stands between the address and the button.
    ConfirmationPanel(const Wording& wording, QWidget* middle);

    void reset() override { setTimerWithFlag(false); }
    virtual void resend() = 0;

    /// While the panel is shown, that notification gives a heads-up and starts the countdown again.
    void onResent(const char* notification, const QString& message);
    void signIn();

    [[nodiscard]] const Registration& registration() const { return registration_; }
    [[nodiscard]] ZVLogInButtonView* btnLogin() const { return btnLogin_; }

private:
    void setTimerWithFlag(bool run);
    void updateTimeInfo();

    Registration registration_;
    zv::Label* txtAddress_;
    ZVLogInButtonView* btnLogin_;
    zv::Label* txtTime_;
    zv::TextButton* btnSendVerification_;
    zv::Timer timer_;
    int secondsLeft_ = 0;
};
