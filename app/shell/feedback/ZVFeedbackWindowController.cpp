/*
 * Takes a message and an optional contact and sends them to the service as one text of named
 * fields. The button leads to feedback, which answers two special words in the message box itself
 * and hands other text to feedbackContentWithContact. setSending locks the form while a request
 * runs; feedbackRequestFinish unlocks it, then shows an alert or emits feedbackSuccess.
 * clearMessage empties the form and drops a request under way.
 */
#include "app/shell/feedback/ZVFeedbackWindowController.h"

#include "app/kit/overlays/ZVHudAlert.h"
#include "app/kit/text/Label.h"
#include "comm/appinfo/AppQuery.h"
#include "comm/appinfo/CAppInfo.h"
#include "comm/service/ZVFeedbackRequest.h"
#include "user/CUserInfoManager.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kMargin = 24;
constexpr int kGap = 12;
constexpr QSize kMessageSize{432, 168};
constexpr int kButtonWidth = 96;

// The word must be the whole message, in lower case: *hostmap* alone is answered here, but a
// sentence that contains it gives nullopt and is sent as feedback.
std::optional<QString> diagnosis(const QString& word)
{
    if (word == "*tzbox*") {
        // Whoever has the session id is signed in as the user, so only its presence is told.
        const CUserInfoManager& user = CUserInfoManager::Instance();
        return QString("uid:%1\nsid:%2").arg(user.GetUserId()).arg(user.GetSessionId() == 0 ? "0" : "********");
    }
    if (word == "*hostmap*")
        return "ip:" + CAppInfo::GetInstance().GetClientIp() + "\narea:" + CAppInfo::GetInstance().GetClientDomain();
    return std::nullopt;
}

/// The service takes the fields as they stand, without escapes.
QByteArray requestBody(const QString& message, const QString& contact)
{
    // One arg call fills all nine places, so a message that contains %1 arrives unchanged; with
    // chained calls a later value could land inside an earlier one.
    return QString("prod=%1 instsrc=%2 device=%3 deviceId=%4 os=%5 jailbreak=N/A uid=%6 uip=%7 phonenum=%8 feedback=%9")
        .arg(GetAppProdTag(), GetAppInstallSource(), GetAppDeviceModel(), GetAppSerialNumber(), GetAppOsVersion(),
             GetAppUserUuid(), CAppInfo::GetInstance().GetClientIp(), contact, message)
        .toUtf8();
}

} // namespace

ZVFeedbackWindowController::ZVFeedbackWindowController()
    : txtMessage_(new QPlainTextEdit), txtContact_(new QLineEdit), btnSend_(new QPushButton)
{
    using namespace zv;
    setObjectName("feedbackWindow");
    setWindowTitle("意见反馈");

    txtMessage_->setObjectName("txtMessage");
    txtMessage_->setAccessibleName("意见或建议");
    txtMessage_->setPlaceholderText("遇到了什么问题，或者希望我们改进什么？");
    // Tab moves on to the contact field instead of typing a tab into the message.
    txtMessage_->setTabChangesFocus(true);
    txtMessage_->setFixedSize(kMessageSize);
    txtContact_->setObjectName("txtContact");
    txtContact_->setAccessibleName("联系方式");
    txtContact_->setPlaceholderText("手机号或邮箱（选填）");
    btnSend_->setObjectName("btnSend");
    btnSend_->setFixedWidth(kButtonWidth);
    theme::makePrimary(*btnSend_);
    connect(btnSend_, &QPushButton::clicked, this, &ZVFeedbackWindowController::feedback);
    // The button was made without a caption and gets its first one here.
    setSending(false);

    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(txtContact_);
    lastRow->addWidget(btnSend_);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kGap);
    column->addWidget(new Label("告诉我们您的想法", theme::kFontTab, theme::kTitle));
    column->addWidget(txtMessage_);
    column->addLayout(lastRow);
}

void ZVFeedbackWindowController::clearMessage()
{
    // Cancelled first, so that a late answer does not report on a form already emptied. That
    // answer would have unlocked the form, so it is unlocked here.
    request_.cancel();
    setSending(false);
    txtMessage_->clear();
    txtContact_->clear();
    txtMessage_->setFocus();
}

void ZVFeedbackWindowController::feedback()
{
    const QString message = txtMessage_->toPlainText().trimmed();
    // The answer replaces the typed word. Pressing the button again would send that answer as
    // ordinary feedback.
    if (const std::optional<QString> answer = diagnosis(message))
        txtMessage_->setPlainText(*answer);
    else
        feedbackContentWithContact(message);
}

void ZVFeedbackWindowController::feedbackContentWithContact(const QString& message)
{
    // The caller has trimmed the text, so a message of blanks alone ends here too, before the form
    // is locked.
    if (message.isEmpty())
        return ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Info, "请留下您的宝贵意见或建议");

    // Locked before the request goes out, so that a completion arriving at once would still have
    // the last word on the form's state.
    setSending(true);
    const ZVRequest::Completion finish(
        this, request_.only([this](const OnCompleteParam& answer) { feedbackRequestFinish(answer); }));
    std::make_shared<ZVFeedbackRequest>(finish, requestBody(message, txtContact_->text().trimmed()))->sendRequest();
}

void ZVFeedbackWindowController::feedbackRequestFinish(const OnCompleteParam& answer)
{
    // Unlocked on either outcome. The text stays in place, ready for another try after a failure;
    // clearing it after a success is left to clearMessage.
    setSending(false);
    if (answer.error)
        ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Error, "很抱歉，发送失败，谢谢您的使用，请稍候再试。");
    else
        Q_EMIT feedbackSuccess();
}

void ZVFeedbackWindowController::setSending(bool sending)
{
    btnSend_->setText(sending ? "发送中…" : "发送");
    // Disabling the button prevents a second request while one runs. The fields are only made
    // read-only, so their text can still be selected and copied.
    btnSend_->setEnabled(!sending);
    txtMessage_->setReadOnly(sending);
    txtContact_->setReadOnly(sending);
}
