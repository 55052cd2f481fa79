#pragma once

#include "tests/support/Process.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace test {

/// A private desktop for one test: the servers that it names are started, and this process and the programs it
/// starts are pointed at them.
///
///     const test::Desktop desktop({.bus = true, .sound = true});
///
/// The bus lasts as long as the process, and the client reaches it only through connections by address
/// (`zv::connectToSessionBus`): one made by the bus's type, or Qt's shared one, stays with the first address that
/// the process saw, which is none. The display is only for the programs that the test starts.
class Desktop {
public:
    struct Parts {
        bool display = false; ///< an X server with a window manager
        bool bus = false;
        bool sound = false;   ///< what is played can be recorded from "speakers.monitor"
        bool keyring = false; ///< unlocked; implies the bus
        /// How many of the screen's pixels the started programs take for one of theirs, on a screen as much larger.
        int scale = 1;
    };

    explicit Desktop(Parts parts);
    ~Desktop();

    /// Stops the keyring and starts it again on the same files, as a desktop does when its keyring dies.
    void restartKeyring();

private:
    Process& start(const QString& program, const QStringList& arguments);
    void startDisplay(int scale);
    void startBus();
    void startSound();
    void startKeyring();
    void launchKeyring();

    QTemporaryDir folder_;
    Process* keyring_ = nullptr;
    std::vector<std::unique_ptr<Process>> servers_;
};

} // namespace test
