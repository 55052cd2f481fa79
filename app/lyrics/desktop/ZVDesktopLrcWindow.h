#pragma once

#include "app/lyrics/views/ZVSingleLineLyricView.h"

#include <optional>

/// A frameless, see-through window that floats above the others and is moved by dragging it anywhere. While it is
/// decorated it shows as a dark card. On a desktop that cannot show through a window, it shrinks to a dark plate
/// behind the lyric line instead of blacking out its whole area.
class ZVDesktopLrcWindow : public QWidget {
    Q_OBJECT

public:
    /// Around the card, for its shadow.
    static constexpr int kShadowMargin = 8;

    ZVDesktopLrcWindow();

    [[nodiscard]] ZVSingleLineLyricView& singleLineLyricView() { return singleLineLyricView_; }

    void setDecorated(bool decorated);
    [[nodiscard]] bool isDecorated() const { return decorated_; }

Q_SIGNALS:
    void pointerEntered();
    void pointerLeft();
    void hidden();
    /// The desktop asked the window to close. It stays until its owner hides it.
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QRect card() const;
    void updateShape();

    ZVSingleLineLyricView singleLineLyricView_{this};
    bool translucent_ = true;
    bool decorated_ = false;
    std::optional<QPoint> grip_; ///< Where the pointer holds the window.
};
