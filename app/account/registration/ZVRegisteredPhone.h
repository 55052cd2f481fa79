#pragma once

#include "app/account/registration/ConfirmationPanel.h"

/// Takes the SMS code, registers the phone number and signs the new account in.
class ZVRegisteredPhone : public ConfirmationPanel {
    Q_OBJECT

public:
    ZVRegisteredPhone();

private:
    explicit ZVRegisteredPhone(ZVTextControl* codeField);

    void reset() override;
    void resend() override;
    void checkOKAndLogin();

    ZVTextControl* txtSecurityCode_;
};
