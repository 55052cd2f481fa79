#pragma once

#include "app/kit/buttons/ZVButton.h"

/// The quality button of the play bar: an outlined title with a small arrow, golden for lossless sound.
/// It needs no picture; one that is given takes the place of the outline and arrow.
class ZVTitleButton : public ZVButton {
    Q_OBJECT

public:
    enum class TitleState { Normal = 1, Hover = 2, Pressed = 3 };

    explicit ZVTitleButton(QWidget* parent = nullptr);

    void setTitle(const QString& title) { setText(title); }
    [[nodiscard]] QString title() const { return text(); }
    [[nodiscard]] TitleState titleState() const;

    /// The colour of the title in the present state.
    [[nodiscard]] QColor textColor() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
