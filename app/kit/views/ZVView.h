#pragma once

#include <QPointer>
#include <QWidget>

/// A plain view with a background colour, an optional shadow at its side and an optional wall against the mouse.
class ZVView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~ZVView() override;

    /// The colour may be translucent.
    void setBackgroundColor(const QColor& colour);

    /// Whether clicks, drags and the wheel stop here instead of going on to the parent.
    void setBlockResponderChain(bool block) { setAttribute(Qt::WA_NoMousePropagation, block); }
    [[nodiscard]] bool needsBlockResponderChain() const { return testAttribute(Qt::WA_NoMousePropagation); }

    /// The shadow falls on the parent, as far to the side as the offset says: (-8, 0) is 8 pixels to the left.
    void setNeedsShadow(bool needs);
    void setShadowOffset(QPoint offset);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void renderShadow();

    bool needsShadow_ = false;
    QColor backgroundColor_;
    QPoint shadowOffset_;
    QPointer<QWidget> shadowLayer_;
};
