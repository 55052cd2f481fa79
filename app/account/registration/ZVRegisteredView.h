#pragma once

#include "app/account/login/LoginPanel.h"
#include "app/account/login/PanelParts.h"
#include "app/account/registration/Registration.h"

class AgreementRow;

/// The registration form. It checks its fields, then asks for an SMS code or registers the e-mail address.
/// The switch to registering by e-mail is hidden.
class ZVRegisteredView : public LoginPanel {
    Q_OBJECT

public:
    ZVRegisteredView();

    /// Empties the form and puts it into phone or e-mail mode.
    void initControl(bool isPhoneRegister);
    void agreeAndRegister();

Q_SIGNALS:
    void codeSent(const Registration& registration);
    void mailSent(const Registration& registration);
    void clickExistAccountLogin();

private:
    void reset() override { initControl(true); }
    QLayout* makeFields();
    void observeOutcomes();
    /// Fills the message lines, and says whether all is well.
    [[nodiscard]] bool checkFields(const Registration& typed);
    /// Notes the request under way, if any, and lets the submit button show it.
    void setSent(std::optional<Registration> sent);

    zv::Label* txtPhoneOrMail_;
    ZVTextControl* txtPhoneNumber_;
    ZVTextControl* txtMail_;
    ZVTextControl* txtNickname_;
    ZVSecureTextControl* txtPassword_;
    ZVSecureTextControl* txtPasswordVerify_;
    zv::Label* txtPhoneNumberTips_;
    zv::Label* txtNicknameTips_;
    zv::Label* txtPasswordTips_;
    AgreementRow* agreement_;
    ZVLogInButtonView* btnRegistered_;
    zv::TextButton* btnChangeMode_;
    bool isPhoneRegister_ = true;
    /// What the request under way was sent for; the fields may have changed since.
    std::optional<Registration> sent_;
};
