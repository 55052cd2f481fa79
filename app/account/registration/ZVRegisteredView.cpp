/*
 * Lays out the form and turns a submit into one request to LoginManager, keeping a copy of the
 * typed data in sent_ until the answer arrives. Answers come as notifications: success emits
 * codeSent or mailSent with that copy, failure only frees the form again. A filled sent_ therefore
 * means that a request is under way, and it blocks a second submit. The mode set by initControl()
 * decides which account field is shown, how it is checked and which request is made.
 */
#include "app/account/registration/ZVRegisteredView.h"

#include "app/account/LoginManager.h"
#include "app/account/Validators.h"
#include "app/account/login/AgreementRow.h"
#include "app/account/login/ZVListTipsView.h"
#include "platform/Notifications.h"

#include <QGridLayout>

using namespace zv::login;

namespace {

constexpr int kLabelColumnWidth = 60;
/// The gap between two fields holds two lines of a message.
constexpr int kTipLineHeight = 12;
constexpr int kFieldGap = 2 * kTipLineHeight;
constexpr int kButtonGap = 12;

zv::Label* makeFieldLabel(const QString& text)
{
    return new zv::Label(text, zv::theme::kFontBody, zv::theme::kTextSecondary);
}

/// Small enough for the longest message to wrap within the gap between two fields.
zv::Label* makeTip(const QString& objectName)
{
    zv::Label* tip = makeErrorLine(objectName);
    tip->setFontSystemSize(zv::theme::kFontTiny);
    tip->setMaximumLines(2);
    tip->setLineHeight(kTipLineHeight);
    // The fixed height keeps the rows in place as messages come and go, since an empty tip takes
    // up the whole gap too.
    tip->setFixedHeight(kFieldGap);
    tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return tip;
}

} // namespace

// The account label and the mode link are created without text, because their wording depends on
// the mode; they stay blank until initControl() runs.
ZVRegisteredView::ZVRegisteredView()
    : LoginPanel("registeredView", "用户注册", kRegistrationBackground), txtPhoneOrMail_(makeFieldLabel({})),
      txtPhoneNumber_(makeTextField("txtPhoneNumber", "请输入您的手机号", "手机号")),
      txtMail_(makeTextField("txtMail", "请输入邮箱号", "邮箱")),
      txtNickname_(makeTextField("txtNickname", "5位以上合法字符", "昵称")),
      txtPassword_(makePasswordField("txtPassword", "密码6-16位", "密码")),
      txtPasswordVerify_(makePasswordField("txtPasswordVerify", "再次输入密码", "确认密码")),
      txtPhoneNumberTips_(makeTip("txtPhoneNumberTips")), txtNicknameTips_(makeTip("txtNicknameTips")),
      txtPasswordTips_(makeTip("txtPasswordTips")), agreement_(new AgreementRow),
      btnRegistered_(makePrimaryButton("btnRegistered", "同意并注册")), btnChangeMode_(makeLink("btnChangeMode", {}))
{
    txtPhoneNumber_->setTextFormatter(std::make_shared<ZVPhoneNumberFormatter>());
    txtPhoneNumber_->setCellInputSourceLocales();
    txtMail_->setCellInputSourceLocales();
    ZVListTipsView::offerTo(*txtMail_);
    ZVLogInButtonView* submit = btnRegistered_;
    ZVLogInButtonView* existing = makeOutlinedButton("btnLogin", "已有账号登录");
    existing->setLabelColor(zv::theme::kHeader);

    QVBoxLayout* column = makeColumn();
    column->addWidget(makeHeading(accessibleName()));
    column->addSpacing(20);
    column->addLayout(makeFields());
    column->addStretch();
    column->addWidget(agreement_);
    column->addSpacing(16);
    column->addWidget(submit);
    column->addSpacing(kButtonGap);
    column->addWidget(existing);
    column->addWidget(btnChangeMode_, 0, Qt::AlignRight);
    column->addSpacing(8);
    // The link is wired up below all the same, but while it is hidden the e-mail mode has to come
    // from a call of initControl(false).
    btnChangeMode_->hide();

    connect(submit, &QAbstractButton::clicked, this, &ZVRegisteredView::agreeAndRegister);
    submitWithReturn({txtPhoneNumber_, txtNickname_, txtPassword_, txtPasswordVerify_}, submit);
    // Ticking the agreement while a request is under way must not enable the button, hence the
    // look at sent_.
    connect(agreement_, &AgreementRow::agreementChanged, submit,
            [this](bool agreed) { btnRegistered_->setEnabled(agreed && !sent_); });
    connect(existing, &QAbstractButton::clicked, this, &ZVRegisteredView::clickExistAccountLogin);
    connect(btnChangeMode_, &QAbstractButton::clicked, this, [this] { initControl(!isPhoneRegister_); });
    observeOutcomes();
}

QLayout* ZVRegisteredView::makeFields()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, kLabelColumnWidth);
    grid->setColumnStretch(1, 1);
    const auto addRow = [grid](QWidget* label, std::initializer_list<QWidget*> fields) {
        // Read once, before anything is added: placing the label raises rowCount(), and a second
        // call would put the fields one row lower.
        const int row = grid->rowCount();
        if (label)
            grid->addWidget(label, row, 0);
        grid->addLayout(makeRow(fields), row, 1);
    };
    // Both account fields share one cell, of which initControl() shows one at a time.
    addRow(txtPhoneOrMail_, {txtPhoneNumber_, txtMail_});
    addRow(nullptr, {txtPhoneNumberTips_});
    addRow(makeFieldLabel("昵称"), {txtNickname_});
    addRow(nullptr, {txtNicknameTips_});
    addRow(makeFieldLabel("密码"), {txtPassword_});
    addRow(nullptr, {txtPasswordTips_});
    addRow(makeFieldLabel("确认密码"), {txtPasswordVerify_});
    return grid;
}

void ZVRegisteredView::observeOutcomes()
{
    using zv::notifications::observe;
    // Makes the handler for a successful answer. The same notification can arrive with no request
    // of this form under way, for instance when the confirmation panel has asked for the code
    // again; sent_ is empty then and no signal goes out.
    const auto handOver = [this](void (ZVRegisteredView::*signal)(const Registration&)) {
        return [this, signal] {
            // Copied before setSent() clears it. The form is idle again by the time the signal's
            // receivers run.
            const std::optional<Registration> registration = sent_;
            setSent(std::nullopt);
            if (registration)
                Q_EMIT(this->*signal)(*registration);
        };
    };
    observe(zvNotificationZevaGetCodeFinish, this, handOver(&ZVRegisteredView::codeSent));
    observe(zvNotificationZevaRegDidFinish, this, handOver(&ZVRegisteredView::mailSent));
    // Either failure drops the noted request but leaves the fields alone, so the user can correct
    // them and submit again.
    for (const char* failure : {zvNotificationZevaRegGetCodeFail, zvNotificationZevaRegDidFail}) {
        alertOnFailure(failure);
        observe(failure, this, [this] { setSent(std::nullopt); });
    }
}

void ZVRegisteredView::initControl(bool isPhoneRegister)
{
    isPhoneRegister_ = isPhoneRegister;
    // Once the request is forgotten, an answer that still comes in for it finds sent_ empty and
    // does not move the user on.
    setSent(std::nullopt);
    // The search covers the whole tree below the panel, so input boxes that are hidden in the
    // current mode are emptied as well.
    for (zv::InputBox* field : findChildren<zv::InputBox*>())
        field->setStringValue({});
    for (zv::Label* tip : {txtPhoneNumberTips_, txtNicknameTips_, txtPasswordTips_})
        tip->setText({});

    txtPhoneOrMail_->setText(isPhoneRegister ? "手机号" : "邮箱");
    btnChangeMode_->setText(isPhoneRegister ? "使用邮箱注册" : "使用手机号注册");
    txtPhoneNumber_->setVisible(isPhoneRegister);
    txtMail_->setVisible(!isPhoneRegister);
    setFocusProxy(isPhoneRegister ? txtPhoneNumber_ : txtMail_);
    // Follows the clearing of sent_, since the agreementChanged handler keeps the button disabled
    // as long as a request is noted.
    agreement_->agree();
}

bool ZVRegisteredView::checkFields(const Registration& typed)
{
    // All three checks run before their results are joined, so one submit can fill every message
    // line. Returning at the first failure would leave old messages standing in the others.
    const InputCheck account =
        isPhoneRegister_ ? validateCellPhoneWithRegex(typed.account) : validateEMail(typed.account);
    const InputCheck nickName = validateNickName(typed.nickName);
    // The two entries are compared before the password rules apply: "abc" and "abd" bring up the
    // mismatch message, not one about the length.
    const InputCheck password = typed.password == txtPasswordVerify_->stringValue()
                                    ? validatePassword(typed.password)
                                    : InputCheck{false, "两次输入密码不一致，请重新输入。"};
    txtPhoneNumberTips_->setText(account.message);
    txtNicknameTips_->setText(nickName.message);
    txtPasswordTips_->setText(password.message);
    return account && nickName && password;
}

// The only place that writes sent_, which keeps the button's wording in step with it. Enabling
// takes both an idle form and a ticked agreement.
void ZVRegisteredView::setSent(std::optional<Registration> sent)
{
    sent_ = std::move(sent);
    btnRegistered_->setEnabled(!sent_ && agreement_->isAgreed());
    btnRegistered_->setCellLabelText(sent_ ? "注册中…" : "同意并注册");
}

void ZVRegisteredView::agreeAndRegister()
{
    const Registration typed{(isPhoneRegister_ ? txtPhoneNumber_ : txtMail_)->stringValue(),
                             txtNickname_->stringValue(), txtPassword_->stringValue()};
    // This method is public, so a disabled button alone would not keep a second request from
    // starting.
    if (sent_ || !checkFields(typed))
        return;
    // Noted before the manager is called, so that even an answer given during the call would find
    // the data to hand over.
    setSent(typed);
    LoginManager& manager = LoginManager::instance();
    // By phone only the number goes out now; nickname and password wait in sent_ and travel on
    // with codeSent. By e-mail the whole registration is sent at once.
    if (isPhoneRegister_)
        manager.getTelVerifyCodeWithTelum(typed.account, LoginManager::kForRegistration);
    else
        manager.regWithEmail(typed.account, typed.nickName, typed.password, LoginMethod::RegisterEmail);
}
