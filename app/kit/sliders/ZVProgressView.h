#pragma once

#include "app/kit/Theme.h"

#include <QWidget>

/// A rounded progress bar.
class ZVProgressView : public QWidget {
    Q_OBJECT

public:
    explicit ZVProgressView(QWidget* parent = nullptr);

    /// The fraction filled.
    void setProgressValue(double value);
    [[nodiscard]] double progressValue() const { return progressValue_; }

    /// The track's colour. An invalid colour changes nothing, here and for the filled part.
    void setBorderColor(const QColor& colour);
    void setProgressColor(const QColor& colour);

    /// The same bar for a delegate that paints its rows.
    static void paint(QPainter& painter, const QRectF& rect, double value,
                      const QColor& track = zv::theme::kBorderStrong, const QColor& fill = zv::theme::kAccentDeep);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor borderColor_ = zv::theme::kBorderStrong;
    QColor progressColor_ = zv::theme::kAccentDeep;
    double progressValue_ = 0;
};
