#pragma once

#include "platform/Callback.h"

#include <QString>

#include <memory>
#include <optional>

namespace zv {

/// Passwords and tokens by name, kept in the desktop's keyring as one entry for each data folder.
///
/// With no keyring nothing is stored: a secret then lasts until the program ends. Safe from any thread, under any
/// lock; the keyring is spoken to on a thread of its own.
class Secrets {
public:
    static Secrets& instance();
    Secrets();
    ~Secrets();

    /// The first read waits a moment for the keyring; after `whenLoaded` no read waits.
    std::optional<QString> read(const QString& name) const;
    void write(const QString& name, const QString& secret);
    void remove(const QString& name);

    /// Calls back once the keyring has answered, which may take as long as the listener needs to unlock it.
    void whenLoaded(Callback<> done);

    /// Waits a moment for the writes so far, and tells whether the keyring now holds them.
    bool flush();

    /// Drops the keyring library's session, which it otherwise keeps for the rest of the process, so that the next
    /// request opens one with the keyring that runs then: one started again refuses every secret sent in the old one.
    static void forgetKeyringSession();

private:
    struct State;
    std::shared_ptr<State> state_; // shared with keyring jobs, which may outlive this object
};

} // namespace zv
