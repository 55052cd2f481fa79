#pragma once

#include "app/kit/Theme.h"
#include "platform/Timer.h"

#include <QWidget>

namespace zv {

/// A turning ring that says "busy". It turns whenever it is visible, and only then.
class Spinner : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSmall = 16;
    static constexpr int kRegular = 32;

    explicit Spinner(int side = kRegular, QWidget* parent = nullptr);

    void setColor(const QColor& colour);
    /// Holds the ring still, or lets it turn again.
    void setAnimating(bool animating);
    [[nodiscard]] bool isAnimating() const { return frames_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void runTimer(bool visible);

    QColor colour_ = theme::kAccentDeep;
    bool animating_ = true;
    int frame_ = 0;
    Timer frames_;
};

} // namespace zv
