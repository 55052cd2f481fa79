/*
 * Opens three secondary windows from menu actions. Each handler builds its window at the first
 * request, connects the signals it needs from it once, and passes it to showCentred(). The
 * unique_ptr members own the windows, while menu_ is a borrowed reference that has to outlive this
 * object's use of it.
 */
#include "app/shell/window/AuxiliaryWindows.h"

#include "app/account/SignInPrompts.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/shell/about/ZVAboutWindowController.h"
#include "app/shell/feedback/ZVFeedbackWindowController.h"
#include "app/shell/preferences/ZVPreferencesWindowController.h"
#include "app/shell/window/AppMenu.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

using Command = AppMenu::Command;

AuxiliaryWindows::AuxiliaryWindows(const AppMenu& menu, QObject* parent) : QObject(parent), menu_(menu)
{
    connect(menu.action(Command::Preferences), &QAction::triggered, this, &AuxiliaryWindows::zevaPreferences);
    connect(menu.action(Command::Feedback), &QAction::triggered, this, &AuxiliaryWindows::openFeedback);
    connect(menu.action(Command::About), &QAction::triggered, this, &AuxiliaryWindows::aboutZeva);
}

// Defined here, where the window types are complete, because unique_ptr needs that to delete them.
AuxiliaryWindows::~AuxiliaryWindows() = default;

void AuxiliaryWindows::zevaPreferences()
{
    if (!preferences_) {
        preferences_ = std::make_unique<ZVPreferencesWindowController>();
        connect(preferences_.get(), &ZVPreferencesWindowController::needLogIn, this, [this] {
            preferences_->hide();
            Q_EMIT SignInPrompts::instance().logInRequested();
        });
        connect(preferences_.get(), &ZVPreferencesWindowController::needSignOut, this, [this] {
            preferences_->hide();
            // A disabled action ignores trigger(), so SignOut's state is brought up to date first.
            menu_.updateMenuState();
            menu_.action(Command::SignOut)->trigger();
        });
    }
    showCentred(*preferences_);
}

void AuxiliaryWindows::openFeedback()
{
    if (!feedback_) {
        feedback_ = std::make_unique<ZVFeedbackWindowController>();
        connect(feedback_.get(), &ZVFeedbackWindowController::feedbackSuccess, this, [this] {
            feedback_->hide();
            ZVHudAlert::alertWithMessage("您的意见发送成功非常感谢！", ZVHudAlert::Type::Success);
        });
    }
    if (!feedback_->isVisible()) // a window that is only out of sight keeps what is being written
        feedback_->clearMessage();
    showCentred(*feedback_);
}

void AuxiliaryWindows::aboutZeva()
{
    if (!about_)
        about_ = std::make_unique<ZVAboutWindowController>();
    showCentred(*about_);
}

void AuxiliaryWindows::showCentred(QWidget& window) const
{
    // A window already showing keeps its place and is only brought forward.
    if (!window.isVisible()) {
        const QWidget* active = QApplication::activeWindow();
        const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
        // Gives the window the Quit shortcut; adding an action it already has does not duplicate
        // it.
        window.addAction(menu_.action(Command::Quit));
        window.adjustSize();
        // The size has to be settled first. With a free area of 1920 by 1040 at the origin, a
        // window of 400 by 300 goes to x = 959 - 199 = 760 and y = 519 - 149 = 370.
        window.move(screen->availableGeometry().center() - window.rect().center());
        // Opened from the mini window, which stays on top, it would come up under it unless it belongs to it.
        const bool overOneOnTop = active && active->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Forces the native window into being; before a first show windowHandle() could otherwise
        // be null.
        window.winId();
        window.windowHandle()->setTransientParent(overOneOnTop ? active->windowHandle() : nullptr);
    }
    window.showNormal();
    window.raise();
    window.activateWindow();
}
