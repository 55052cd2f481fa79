#pragma once

#include "app/kit/text/InputBox.h"

/// A password input whose eye button switches between dots and plain text.
class ZVSecureTextControl : public zv::InputBox {
    Q_OBJECT

public:
    explicit ZVSecureTextControl(QWidget* parent = nullptr);

    /// The eye button's picture while the password is hidden, and while it is shown.
    void setImageName(const QString& name) override;
    void setShowImageName(const QString& name) { showImageName_ = name; }

    /// Switches, keeping the text and the focus, with the caret at the end.
    void showPassword();
    [[nodiscard]] bool isShowPassword() const;

private:
    QString imageName_ = "passshow_up";
    QString showImageName_ = "passunshow_up";
};
