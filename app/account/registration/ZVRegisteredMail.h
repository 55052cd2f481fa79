#pragma once

#include "app/account/registration/ConfirmationPanel.h"

/// Waits for the activation mail. Its button first opens the listener's web mail, and from then on signs in.
class ZVRegisteredMail : public ConfirmationPanel {
    Q_OBJECT

public:
    ZVRegisteredMail();

private:
    void resend() override;
    void clickEMailBtn();

    bool hasOpenedMail_ = false;
};
