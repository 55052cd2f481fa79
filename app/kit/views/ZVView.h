#pragma once

#include <QPointer>
#include <QWidget>

/// A plain view with a background colour, an optional shadow at its side and an optional wall against the mouse.
class ZVView : public QWidget {
    Q_OBJECT

public:
    explicit ZVView(QWidget* parent = nullptr);
    ~ZVView() override;

    /// The colour may be translucent.
    void setBackgroundColor(const QColor& colour);

    /// Whether clicks, drags and the wheel stop here instead of going on to the parent.
    void setBlockResponderChain(bool block) { blockResponderChain_ = block; }
    [[nodiscard]] bool needsBlockResponderChain() const { return blockResponderChain_; }

    /// The shadow falls on the parent, as far to the side as the offset says: (-8, 0) is 8 pixels to the left.
    void setNeedsShadow(bool needs);
    void setShadowOffset(QPoint offset);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void renderShadow();

    bool blockResponderChain_ = false;
    bool needsShadow_ = false;
    QColor backgroundColor_;
    QPoint shadowOffset_;
    QPointer<QWidget> shadowLayer_;
};
