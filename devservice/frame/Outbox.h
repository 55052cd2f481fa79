#pragma once

#include "devservice/frame/Journal.h"

namespace devservice {

/// Prints a line for whoever runs the service. Safe on any thread.
void announce(const QString& line);

/// The text messages and mails that the service would have sent. They are printed and kept for tests instead.
class Outbox {
public:
    /// `kind` is "sms" or "mail"; `code` is the verification code within `text`, if it has one.
    void send(const QString& kind, const QString& to, const QString& text, const QString& code = {});
    [[nodiscard]] Journal& journal() { return journal_; }

private:
    Journal journal_;
};

} // namespace devservice
