#pragma once

#include <QWidget>

class QStackedLayout;
class WindowModes;

/// The application-wide strip of transport, progress, play mode and window mode. It lies at the foot of the screen
/// while the application is in front, whichever of its windows that is, and never takes the keyboard.
class TouchBar : public QWidget {
    Q_OBJECT

public:
    explicit TouchBar(WindowModes& modes);

private:
    QWidget* makeMainBar(WindowModes& modes);
    QWidget* makePlayModeBar();
    void followApplication(Qt::ApplicationState state);

    QStackedLayout* const bars_;
};
