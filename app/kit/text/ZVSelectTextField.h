#pragma once

#include "app/kit/Theme.h"
#include "app/kit/buttons/PressControl.h"

/// A category name that a click selects. It announces its text with "ZVMusicListSelectChange", and is selected exactly
/// while the text last announced is its own. A label made in a light colour takes no clicks.
class ZVSelectTextField : public zv::PressControl {
    Q_OBJECT

public:
    explicit ZVSelectTextField(const QString& text, const QColor& normalTextColor = zv::theme::kText,
                               QWidget* parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return selected_; }
    [[nodiscard]] bool canSelected() const { return canSelected_; }
    /// The colour on show.
    [[nodiscard]] QColor textColor() const;

    /// Left unless set.
    void setAlignment(Qt::Alignment alignment);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint&) const override { return canSelected_ && !selected_; }

private:
    bool selected_ = false;
    bool canSelected_;
    QColor normalTextColor_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};
