#pragma once

#include <QWidget>

class QPushButton;

namespace zv {

class CoverImageView;
class Label;

/// An illustration over a line or two of quiet text and an optional button, centred: what an empty or failed list
/// shows. The illustrations are "notice_empty", "notice_network", "notice_search" and "notice_error".
class Notice : public QWidget {
    Q_OBJECT

public:
    explicit Notice(QWidget* parent = nullptr);
    Notice(const QString& imageName, const QString& text, QWidget* parent = nullptr);

    void setImageName(const QString& name);
    [[nodiscard]] QString imageName() const { return imageName_; }
    void setText(const QString& text);
    [[nodiscard]] QString text() const;

    /// Shows the button with this title; an empty title hides it.
    void setActionTitle(const QString& title);
    [[nodiscard]] QPushButton* actionButton() const { return button_; }

Q_SIGNALS:
    void actionClicked();

private:
    QString imageName_;
    CoverImageView* picture_;
    Label* label_;
    QPushButton* button_;
};

} // namespace zv
