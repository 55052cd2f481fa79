#pragma once

#include <QObject>
#include <QPoint>

namespace zv {

/// Reports, while it is watching, the presses and wheel turns in every window of the application. It only looks:
/// each event still reaches its own target. One event may be reported more than once.
class ClickWatcher : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void setWatching(bool watching);

Q_SIGNALS:
    void pressed(QPoint screenPosition);
    void wheelTurned(QPoint screenPosition);
    /// The one event that stops here, and only when something is connected.
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zv
