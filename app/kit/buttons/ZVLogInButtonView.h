#pragma once

#include "app/kit/Theme.h"
#include "app/kit/buttons/PressControl.h"

/// A rounded, coloured button of a label and an optional picture; its action is `clicked`.
class ZVLogInButtonView : public zv::PressControl {
    Q_OBJECT

public:
    enum class LogInType { None = 0, QQ = 1, WeChat = 2, Weibo = 3, Account = 4 };

    explicit ZVLogInButtonView(QWidget* parent = nullptr);

    /// One of the four sign-in labels also sets `logInType`; any other text leaves it alone.
    void setCellLabelText(const QString& text);
    [[nodiscard]] QString cellLabelText() const { return title(); }
    [[nodiscard]] LogInType logInType() const { return logInType_; }
    void setLogInType(LogInType type) { logInType_ = type; }

    void setViewBackgroundColor(const QColor& colour);
    void setLabelColor(const QColor& colour);
    /// There is no border until it has a colour.
    void setLayerBorderColor(const QColor& colour);
    void setLabelFont(const QFont& font) { setFont(font); }
    void setLabelAlignment(Qt::Alignment alignment);
    void setBtnImage(const QString& imageName);

    /// Whether the label turns black under the pointer.
    void setChangeColor(bool change) { changeColor_ = change; }
    /// Whether pressing shows the pressed background.
    void setAcceptMouseDown(bool accept) { acceptMouseDown_ = accept; }

    [[nodiscard]] QRect imageFrame() const;
    [[nodiscard]] QRect labelFrame() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QColor shownBackground() const;
    [[nodiscard]] QColor shownLabelColor() const;

    bool changeColor_ = false;
    bool acceptMouseDown_ = true;
    LogInType logInType_ = LogInType::None;
    QColor viewBackgroundColor_ = zv::theme::kAccent;
    QColor labelColor_ = zv::theme::kOnAccent;
    QColor borderColor_;
    QString btnImage_;
    Qt::Alignment labelAlignment_ = Qt::AlignHCenter;
};
