#pragma once

#include <QObject>

#include <memory>

class StatusItem;
class TouchBar;
class ZVMainWindowController;

/// The running client. Making it starts everything in order and shows the window; destroying it saves the session,
/// stops the threads and drains the writes.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    AppDelegate();
    ~AppDelegate() override;

    [[nodiscard]] ZVMainWindowController& mainWindowController() const { return *mainWindowController_; }

private:
    void applicationWillFinishLaunching();
    void applicationDidFinishLaunching();
    /// What would delay the first picture of the window and is not needed for it.
    void windowDidAppear();
    void appStartTaskSplashDidDisappear();
    void initReachability();

    std::unique_ptr<ZVMainWindowController> mainWindowController_;
    std::unique_ptr<StatusItem> statusItem_;
    std::unique_ptr<TouchBar> touchBar_;
};
