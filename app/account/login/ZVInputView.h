#pragma once

#include "app/kit/text/ZVSecureTextControl.h"
#include "app/kit/text/ZVTextControl.h"

/// One box with the account field above the password field.
class ZVInputView : public QWidget {
    Q_OBJECT

public:
    /// The account field offers e-mail completions until it is told not to.
    explicit ZVInputView(QWidget* parent = nullptr);

    [[nodiscard]] ZVTextControl* userNameText() const { return userNameText_; }
    [[nodiscard]] ZVSecureTextControl* passwordText() const { return passwordText_; }

    [[nodiscard]] QString userNameValue() const { return userNameText_->stringValue(); }
    void setUserNameValue(const QString& value) { userNameText_->setStringValue(value); }
    [[nodiscard]] QString passwordValue() const { return passwordText_->stringValue(); }
    void setPasswordValue(const QString& value) { passwordText_->setStringValue(value); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZVTextControl* userNameText_;
    ZVSecureTextControl* passwordText_;
};
