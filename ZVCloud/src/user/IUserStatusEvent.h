#pragma once

#include <QString>

namespace zvsync {

/// What the user manager reports. Only the first three are also states that it holds.
enum class UserEvent : int {
    NoUser = 0,
    SignedIn = 1,
    Offline = 2,        ///< The automatic login did not get through, but the user is stored on this computer.
    SessionInvalid = 3, ///< The server no longer accepts the session. Follows NoUser.
    AutoLoginStarted = 6,
    AutoLoginRequestFailed = 8, ///< Comes before Offline or NoUser.
};

class IAutoLoginEvent {
public:
    /// `message` is the server's reason for a refusal, and otherwise empty.
    virtual void OnAutoLoginFail(const QString& message) = 0;
    virtual void OnAutoLoginFinish() = 0;

protected:
    ~IAutoLoginEvent() = default;
};

/// The user manager's sink. It is called on any thread with the manager's lock held, so it must not wait.
class IUserStatusEvent : public IAutoLoginEvent {
public:
    virtual void OnUserStatusChanged(UserEvent event) = 0;

protected:
    ~IUserStatusEvent() = default;
};

} // namespace zvsync
