#pragma once

#include <QTemporaryDir>

namespace test {

/// Cuts the process off from the developer's display, bus and sound server. Call before making the QApplication.
void detachFromDesktop();

/// A throw-away home folder with its XDG folders, which this process and the programs it starts use while it lives.
///
/// Every test already has one. Making another, or letting one die, shuts the shared instances down, so a nested
/// Home is a second computer; `enter` switches between two.
class Home {
public:
    Home();
    ~Home();

    static Home& current();

    /// Shuts the shared instances down and makes this the current home.
    void enter();

    QString path(const QString& relative = {}) const;

private:
    QTemporaryDir folder_;
    Home* const previous_;
};

/// Quits the client as far as it lives in this process; the next use of a shared instance starts it from its files.
void restartClient();

/// Points every role of the service table at a base address. Restarts the client, which reads the table once.
void useService(const QString& baseAddress);

/// A file beside the test programs, such as "zeva-music".
QString builtProgram(const QString& name);

} // namespace test
