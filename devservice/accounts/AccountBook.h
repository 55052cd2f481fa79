#pragma once

#include "devservice/frame/Store.h"

#include <QStringList>

#include <optional>

namespace devservice {

/// One listener, as the service knows them.
struct Account {
    qint64 uid = 0;
    QString name = {};
    QString nick = {};
    QString phone = {};
    QString email = {};
    /// "qq:<open id>" and the like, for an account that a provider's sign-in created.
    QString providerIdentity = {};
    /// Salt and digest; empty while the account has no password.
    QString passwordHash = {};
    /// False until the link in the activation mail has been followed.
    bool isActive = true;
    int vipLevel = 0;
    qint64 playCount = 0;
    /// The live sessions, oldest first.
    QStringList sessions = {};

    void setPassword(const QString& password);
    [[nodiscard]] bool hasPassword(const QString& password) const;
};

/// The accounts in the service's store. Cheap to make and safe on any thread:
/// `if (!AccountBook(service.store).hasSession(uid, sid)) ...`.
class AccountBook {
public:
    explicit AccountBook(Store& store) : store_(&store) {}

    /// Whether the account exists and `sid` is one of its live sessions.
    [[nodiscard]] bool hasSession(qint64 uid, qint64 sid) const;

    [[nodiscard]] std::optional<Account> find(qint64 uid) const;
    /// The account that answers to `login`: its name, phone number, mail address or provider identity.
    [[nodiscard]] std::optional<Account> findByLogin(const QString& login) const;

    /// Gives the account the next free uid unless it has one. Nothing when another answers to one of its logins.
    std::optional<Account> add(Account account) const;
    /// Does nothing when there is no such account.
    void change(qint64 uid, const std::function<void(Account&)>& edit) const;
    void remove(qint64 uid) const;

    /// A new session beside those of the listener's other devices; on the same device as `earlierSid`, if one is given.
    [[nodiscard]] QString openSession(qint64 uid, qint64 earlierSid = 0) const;
    /// The same number for all sessions that automatic logins have made from one sign-in.
    [[nodiscard]] static qint64 deviceOf(qint64 sid);

private:
    Store* store_;
};

/// An unguessable word for tokens and links.
[[nodiscard]] QString randomToken();

} // namespace devservice
