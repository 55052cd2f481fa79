#pragma once

#include <QAbstractButton>

namespace zv {

/// The base of the drawn controls that send `clicked` wherever the mouse is released. They repaint when the pointer
/// comes and goes, and leave the keyboard focus where it is.
class PressControl : public QAbstractButton {
    Q_OBJECT

public:
    explicit PressControl(QWidget* parent = nullptr);

    /// The title is cleaned, shown as plain text, and serves as the accessible name.
    void setTitle(const QString& title);
    [[nodiscard]] QString title() const { return title_; }

    [[nodiscard]] bool isHovered() const { return isHovered_ && isEnabled(); }

protected:
    bool event(QEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint&) const override { return true; }

private:
    QString title_;
    bool isHovered_ = false;
};

} // namespace zv
