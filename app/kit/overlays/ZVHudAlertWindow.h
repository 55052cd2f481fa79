#pragma once

#include "app/kit/theme/Glide.h"

#include <QWidget>

/// The dark rounded panel of one heads-up message. It fits itself to its text.
class ZVHudAlertWindow : public QWidget {
    Q_OBJECT

public:
    /// Without an image name it shows a spinner.
    ZVHudAlertWindow(const QString& imageName, const QString& message, Qt::TextFormat format);

    /// Fades in at the middle of the host, or of the screen.
    void fadeInOver(QWidget* host);
    /// Lets clicks through from now on, and hides once it has faded.
    void fadeOut();
    [[nodiscard]] bool isFadingOut() const { return opacity_.target() == 0; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyOpacity();

    zv::Glide opacity_;
};
