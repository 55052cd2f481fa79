#pragma once

#include <QStringList>

namespace test {

/// Collects every line logged while it lives, from any thread and debug lines included, instead of printing it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;

    /// The lines of level warning and above.
    QStringList warnings() const;

private:
    QtMessageHandler previous_;
};

} // namespace test
