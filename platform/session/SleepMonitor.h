#pragma once

#include <QObject>

namespace zv {

/// Tells when the computer goes to sleep and wakes, as logind announces it. Silent without a system bus.
class SleepMonitor : public QObject {
    Q_OBJECT

public:
    explicit SleepMonitor(QObject* parent = nullptr);

Q_SIGNALS:
    void willSleep();
    void didWake();

private Q_SLOTS:
    void prepareForSleep(bool isGoingToSleep);
};

} // namespace zv
