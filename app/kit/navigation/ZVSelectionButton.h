#pragma once

#include "app/kit/Theme.h"
#include "app/kit/buttons/PressControl.h"

/// One title of a tab strip, with an optional drop arrow. Its action is `clicked`.
class ZVSelectionButton : public zv::PressControl {
    Q_OBJECT

public:
    explicit ZVSelectionButton(QWidget* parent = nullptr);

    /// A button that has an arrow keeps it, and takes the width of its title and arrow.
    void setObjectTitle(const QString& title, bool addImage = false);

    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return selected_; }

    /// Whether a click selects the button, which then ignores further clicks.
    void setCanSelected(bool can) { canSelected_ = can; }
    [[nodiscard]] bool canSelected() const { return canSelected_; }
    /// Whether the title takes the accent colour under the pointer.
    void setIsMouseDownChangeColor(bool change) { isMouseDownChangeColor_ = change; }
    /// Whether the title is centred, over a bar while it is selected.
    void setIsDrawLine(bool draw) { isDrawLine_ = draw; }
    void setTextColor(const QColor& colour);

    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int tag() const { return tag_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint&) const override { return !(canSelected_ && selected_); }
    void nextCheckState() override;

private:
    [[nodiscard]] QColor shownTextColor() const;

    bool selected_ = false;
    bool canSelected_ = false;
    bool isMouseDownChangeColor_ = false;
    bool isDrawLine_ = false;
    bool hasArrow_ = false;
    int tag_ = -1;
    QColor textColor_ = zv::theme::kText;
};
