#pragma once

#include <QWidget>

/// A borderless, transparent window that can still take the keyboard.
class ZVControlWindow : public QWidget {
    Q_OBJECT

public:
    explicit ZVControlWindow(QWidget* parent = nullptr);
};

/// The rounded, nearly opaque white content of such a window.
class ZVControlWindowContentView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
