/*
 * Builds the panel where the user picks a way to sign in. Each button reports through the one
 * signal logInClick, with its own type as the argument. The agreement row steers the rest: its
 * agreementChanged signal sets the warning text and enables or disables the buttons together. When
 * the server configuration reports an App Store review, only the account button stays visible.
 */
#include "app/account/login/ZVSelectLogInView.h"

#include "app/account/login/AgreementRow.h"
#include "app/account/login/PanelParts.h"
#include "comm/config/CServerConfig.h"

using namespace zv::login;

namespace {

struct Method {
    const char* objectName;
    const char* label;
    const char* image;
};

// The order here is the order on screen, from top to bottom. A row holds no sign-in type;
// makeMethodButtons() asks the button for it.
constexpr Method kMethods[] = {
    {"btnQQ", "QQ登录", "Mac_login_QQ"},
    {"btnWeChat", "微信登录", "Mac_login_WeChat"},
    {"btnMicroBlog", "新浪微博登录", "Mac_login_Micro-blog"},
    {"btnZeva", "Zeva账号登录", "Mac_login_Zeva"},
};

} // namespace

ZVSelectLogInView::ZVSelectLogInView() : LoginPanel("selectLoginView", "选择登录方式"), agreement_(new AgreementRow)
{
    zv::Label* warning = makeErrorLine("txtProtocolTips");
    warning->setAlignment(Qt::AlignCenter);
    connect(agreement_, &AgreementRow::agreementChanged, warning,
            [warning](bool isAgreed) { warning->setText(isAgreed ? "" : "请先同意用户许可协议和隐私政策"); });

    zv::TextButton* link = makeLink("btnRegistered", "立即注册");
    connect(link, &QAbstractButton::clicked, this, &ZVSelectLogInView::regByZeva);
    // A layout cannot be hidden in Qt, so the caption and the link share a widget that the last
    // line of the constructor can hide.
    auto* invitation = new QWidget;
    invitation->setLayout(makeRow({nullptr, makeCaption("txtNoAccount", "还没有账号？"), link, nullptr}));

    // The window keeps its height when the provider buttons are hidden; the rest stays in the middle of it.
    QVBoxLayout* column = makeColumn();
    column->addStretch();
    column->addWidget(makeLogo(), 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(makeHeading("登录 Zeva音乐"));
    column->addSpacing(4);
    column->addWidget(makeCaption("txtTitle", "请选择登录方式"));
    column->addSpacing(20);
    column->addWidget(makeMethodButtons());
    column->addSpacing(16);
    column->addWidget(invitation);
    column->addStretch();
    column->addWidget(warning);
    column->addWidget(agreement_);
    invitation->setHidden(CServerConfig::GetInstance().IsMacAppStoreReview());
}

void ZVSelectLogInView::reset()
{
    agreement_->agree();
}

QWidget* ZVSelectLogInView::makeMethodButtons()
{
    auto* buttons = new QWidget;
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins({});
    column->setSpacing(12);
    for (const Method& method : kMethods) {
        ZVLogInButtonView* button = makeOutlinedButton(method.objectName, method.label);
        button->setBtnImage(method.image);
        button->setLabelAlignment(Qt::AlignLeft);
        column->addWidget(button);

        const ZVLogInButtonView::LogInType type = button->logInType();
        // With the review flag set, QQ gives true && true and is hidden, while Account gives false
        // and stays. Without the flag nothing is hidden.
        button->setHidden(type != ZVLogInButtonView::LogInType::Account &&
                          CServerConfig::GetInstance().IsMacAppStoreReview());
        connect(button, &QAbstractButton::clicked, this, [this, type] { Q_EMIT logInClick(type); });
    }
    // Qt disables child widgets along with their parent, so this one connection covers the whole
    // column, including rows added to the table later.
    connect(agreement_, &AgreementRow::agreementChanged, buttons, &QWidget::setEnabled);
    return buttons;
}
