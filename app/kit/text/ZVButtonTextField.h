#pragma once

#include "app/kit/Theme.h"
#include "app/kit/buttons/PressControl.h"

/// A label that acts as a button, in a second colour while pressed; its action is `clicked`.
class ZVButtonTextField : public zv::PressControl {
    Q_OBJECT

public:
    explicit ZVButtonTextField(const QString& text = {}, QWidget* parent = nullptr);

    void setDefaultTextColor(const QColor& colour);
    void setMouseDownColor(const QColor& colour) { mouseDownColor_ = colour; }
    /// The colour on show.
    [[nodiscard]] QColor textColor() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor defaultTextColor_ = zv::theme::kTextSecondary;
    QColor mouseDownColor_ = zv::theme::kAccentText;
};
