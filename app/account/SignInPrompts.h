#pragma once

#include "platform/Shared.h"

#include <QObject>

/// Stands before everything that needs an account, in any window. For the main thread.
class SignInPrompts : public QObject {
    Q_OBJECT

public:
    static SignInPrompts& instance() { return zv::shared<SignInPrompts>(); }

    /// True when somebody is signed in. Otherwise it offers the login window, for the reason given.
    [[nodiscard]] bool requireSignIn(const QString& reason = QStringLiteral("登录后才能完成此操作！"));
    /// The same for a change of the playlists, which also has to wait for a running synchronisation.
    [[nodiscard]] bool requireEditableLists();

Q_SIGNALS:
    /// The listener has agreed to sign in.
    void logInRequested();
};
