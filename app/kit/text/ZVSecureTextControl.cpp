/*
 * Adds a show and hide switch to InputBox. The field's echo mode is the only record of the state,
 * and showPassword() sets the picture and accessible name to match it.
 */
#include "app/kit/text/ZVSecureTextControl.h"

#include "app/kit/buttons/ZVButton.h"

#include <QLineEdit>

ZVSecureTextControl::ZVSecureTextControl(QWidget* parent) : InputBox("密码", parent)
{
    label()->setEchoMode(QLineEdit::Password);
    setCellInputSourceLocales();
    InputBox::setImageName(imageName_);
    button()->setObjectName("showPasswordButton");
    button()->setAccessibleName("显示密码");
    connect(button(), &ZVButton::clicked, this, &ZVSecureTextControl::showPassword);
}

void ZVSecureTextControl::setImageName(const QString& name)
{
    imageName_ = name;
    InputBox::setImageName(name);
}

void ZVSecureTextControl::showPassword()
{
    const bool show = !isShowPassword();
    label()->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    setCellInputSourceLocales(); // a new echo mode lets input methods back in
    InputBox::setImageName(show ? showImageName_ : imageName_);
    button()->setAccessibleName(show ? "隐藏密码" : "显示密码");
    // The focus returns to the field and the caret goes to the end with nothing selected, so
    // typing adds to the password instead of replacing it.
    label()->setFocus();
    label()->end(false);
}

bool ZVSecureTextControl::isShowPassword() const
{
    return label()->echoMode() == QLineEdit::Normal;
}
