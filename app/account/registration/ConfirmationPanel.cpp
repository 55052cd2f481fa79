/*
 * Lays out a registration step that shows the address a message went to, around a middle widget
 * supplied by the caller. showView() stores the registration, which signIn() later uses, and
 * starts a countdown. The footer shows either the remaining seconds or the link for sending again,
 * and setTimerWithFlag() switches between them. A resend reported through onResent() starts the
 * countdown anew.
 */
#include "app/account/registration/ConfirmationPanel.h"

#include "app/account/LoginManager.h"
#include "platform/Notifications.h"

using namespace zv::login;

namespace {

constexpr int kSecondsBeforeResend = 60;
constexpr int kFooterHeight = 24;

} // namespace

ConfirmationPanel::ConfirmationPanel(const Wording& wording, QWidget* middle)
    : LoginPanel(wording.objectName, wording.heading, kRegistrationBackground), txtAddress_(makeHeading({})),
      btnLogin_(makePrimaryButton("btnLogin", wording.action)), txtTime_(makeCaption("txtTime")),
      btnSendVerification_(makeLink("btnSendVerification", "重新发送"))
{
    txtAddress_->setObjectName("txtAddress");
    txtAddress_->setFontSystemSize(zv::theme::kFontTab);
    txtAddress_->setTextColor(zv::theme::kHeader);
    txtTime_->setFixedHeight(kFooterHeight);
    btnSendVerification_->setFixedHeight(kFooterHeight);
    connect(btnSendVerification_, &QAbstractButton::clicked, this, &ConfirmationPanel::resend);

    QVBoxLayout* column = makeColumn();
    column->addWidget(makeHeading(wording.heading));
    column->addStretch();
    column->addWidget(makeCaption("txtTitle", wording.sentTo));
    column->addSpacing(4);
    column->addWidget(txtAddress_);
    column->addStretch();
    column->addWidget(middle);
    column->addSpacing(16);
    column->addWidget(btnLogin_);
    column->addSpacing(12);
    column->addLayout(makeRow({nullptr, txtTime_, btnSendVerification_, nullptr}));
}

void ConfirmationPanel::showView(const Registration& registration)
{
    registration_ = registration;
    txtAddress_->setText(registration.account);
    setTimerWithFlag(true);
}

// Registers a lasting observer, so the message is copied into it. The notification is ignored
// while the panel is not in a window, which leaves its countdown alone.
void ConfirmationPanel::onResent(const char* notification, const QString& message)
{
    zv::notifications::observe(notification, this, [this, message] {
        if (!isInWindow())
            return;
        alert(ZVHudAlert::Type::Success, message);
        setTimerWithFlag(true);
    });
}

// Uses what the last showView() stored, so that has to come first. The final true asks for
// automatic login, the argument that the account panel takes from its checkbox.
void ConfirmationPanel::signIn()
{
    LoginManager::instance().loginWithAccount(registration_.account, registration_.password, true);
}

// Starting while the timer already runs keeps the count: a panel shown again with 30 seconds left
// goes on from there and does not return to 60.
void ConfirmationPanel::setTimerWithFlag(bool run)
{
    txtTime_->setVisible(run);
    btnSendVerification_->setVisible(!run);
    if (!run) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        secondsLeft_ = kSecondsBeforeResend;
        // The timer's first tick is a second away, so the text is set by hand here; otherwise the
        // label would show its old text until then.
        updateTimeInfo();
        timer_.startRepeating(std::chrono::seconds(1), [this] { updateTimeInfo(); });
    }
}

// The text shows the value before the decrement: 60 at the start, with 59 left over, and 1 after
// 59 seconds, with 0 left over. The tick at 60 seconds finds 0, stops the timer and brings up the
// link.
void ConfirmationPanel::updateTimeInfo()
{
    if (secondsLeft_ == 0)
        setTimerWithFlag(false);
    else
        txtTime_->setText(QString("%1秒重新发送").arg(secondsLeft_--));
}
