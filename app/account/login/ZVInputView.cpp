#include "app/account/login/ZVInputView.h"

#include "app/account/login/PanelParts.h"
#include "app/account/login/ZVListTipsView.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv::login;

ZVInputView::ZVInputView(QWidget* parent)
    : QWidget(parent), userNameText_(makeTextField("userNameText", "手机号/邮箱/用户名", "账号")),
      passwordText_(makePasswordField("passwordText", "密码"))
{
    setObjectName("inputView");
    ZVListTipsView::offerTo(*userNameText_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (zv::InputBox* field : std::initializer_list<zv::InputBox*>{userNameText_, passwordText_}) {
        field->setBordered(false);
        field->setFixedHeight(kButtonHeight);
        column->addWidget(field);
    }
}

void ZVInputView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    zv::paintRoundedBox(painter, rect(), zv::theme::kRadius, zv::theme::kPage, zv::theme::kBorder);
    painter.fillRect(1, height() / 2, width() - 2, 1, zv::theme::kHairline);
}
