#pragma once

#include <QFile>

namespace zv {

/// Marks the one running instance of a user session. The kernel holds the lock, so a crash cannot leave it behind.
class InstanceLock {
public:
    InstanceLock();

    [[nodiscard]] bool isAnotherInstanceRunning() const { return isTaken_; }

private:
    QFile file_;
    bool isTaken_;
};

} // namespace zv
