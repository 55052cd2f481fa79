/*
 * Keeps the accounts as one JSON object in the store, keyed by the uid as text, and converts
 * entries to and from Account at each access. An AccountBook holds nothing but the store's
 * pointer, so its copies all see the same accounts. A found Account is a copy, and edits reach the
 * store only through add, change and remove. Sessions lie inside their account as decimal strings.
 */
#include "devservice/accounts/AccountBook.h"

#include <QJsonArray>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QUuid>

namespace devservice {
namespace {

constexpr char kDocument[] = "accounts";
constexpr qint64 kFirstRegisteredUid = 600'001;
// When a sign-in makes the 33rd session, openSession drops the oldest.
constexpr qsizetype kMostSessions = 32;
// A session's number is that of its device, followed by six digits of its own.
constexpr int kSmallestDevice = 100'000'000;
// Exclusive, so a device number has nine digits and a session number fifteen.
constexpr int kLargestDevice = 1'000'000'000;
constexpr int kSessionsOfADevice = 1'000'000;

// Both toJson and fromJson walk this table, so a text field of Account is stored only if it is
// listed here.
constexpr std::pair<const char*, QString Account::*> kTexts[] = {
    {"name", &Account::name},
    {"nick", &Account::nick},
    {"phone", &Account::phone},
    {"email", &Account::email},
    {"providerIdentity", &Account::providerIdentity},
    {"passwordHash", &Account::passwordHash},
};

// The salt stands before the digest, parted by a colon, so that hasPassword can take it out and
// hash again. It must hold no colon itself.
QString hashOf(const QString& password, const QString& salt)
{
    // Neither number is stored with the hash, so changing one makes every stored password fail to
    // match.
    constexpr int kRounds = 2000;
    constexpr quint64 kLength = 32;
    const QByteArray digest = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                                 salt.toLatin1(), kRounds, kLength);
    return salt + ':' + digest.toHex();
}

QJsonObject toJson(const Account& account)
{
    QJsonObject object{{"uid", account.uid},
                       {"isActive", account.isActive},
                       {"vipLevel", account.vipLevel},
                       {"playCount", account.playCount},
                       {"sessions", QJsonArray::fromStringList(account.sessions)}};
    for (const auto& [key, field] : kTexts)
        object[key] = account.*field;
    return object;
}

Account fromJson(const QJsonObject& object)
{
    Account account{.uid = object["uid"].toInteger(),
                    .isActive = object["isActive"].toBool(),
                    .vipLevel = object["vipLevel"].toInt(),
                    .playCount = object["playCount"].toInteger(),
                    .sessions = object["sessions"].toVariant().toStringList()};
    for (const auto& [key, field] : kTexts)
        account.*field = object[key].toString();
    return account;
}

// Without dropping the empty fields, two accounts that lack a mail address would count as sharing
// a login.
QStringList loginsOf(const Account& account)
{
    QStringList logins{account.name, account.phone, account.email, account.providerIdentity};
    logins.removeAll(QString());
    return logins;
}

} // namespace

void Account::setPassword(const QString& password)
{
    passwordHash = hashOf(password, randomToken());
}

bool Account::hasPassword(const QString& password) const
{
    // An empty passwordHash matches no password, because hashOf's result has at least the colon.
    return passwordHash == hashOf(password, passwordHash.section(':', 0, 0));
}

bool AccountBook::hasSession(qint64 uid, qint64 sid) const
{
    const std::optional<Account> account = find(uid);
    return account && account->sessions.contains(QString::number(sid));
}

std::optional<Account> AccountBook::find(qint64 uid) const
{
    const QJsonValue entry = store_->read(kDocument).value(QString::number(uid));
    // A removed account is stored as null, which is not an object, so it reads as absent.
    return entry.isObject() ? std::optional(fromJson(entry.toObject())) : std::nullopt;
}

std::optional<Account> AccountBook::findByLogin(const QString& login) const
{
    const QJsonObject accounts = store_->read(kDocument);
    for (const auto& entry : accounts) {
        // A removed account's null becomes an Account without logins and matches nothing.
        if (Account account = fromJson(entry.toObject()); loginsOf(account).contains(login))
            return account;
    }
    return std::nullopt;
}

std::optional<Account> AccountBook::add(Account account) const
{
    std::optional<Account> added;
    // The callback reads the same document through findByLogin, so the store must allow a read
    // inside an update.
    store_->update(kDocument, [&](QJsonObject& accounts) {
        if (std::ranges::any_of(loginsOf(account), [this](auto& login) { return findByLogin(login).has_value(); }))
            return;
        // Removed accounts keep their keys, so the count never falls and no number is handed out
        // twice. Beside the two demo accounts, the first registered listener gets 600,003.
        if (account.uid == 0)
            account.uid = kFirstRegisteredUid + accounts.size();
        accounts[QString::number(account.uid)] = toJson(account);
        added = account;
    });
    return added;
}

void AccountBook::change(qint64 uid, const std::function<void(Account&)>& edit) const
{
    store_->update(kDocument, [&](QJsonObject& accounts) {
        if (std::optional<Account> account = find(uid)) {
            edit(*account);
            accounts[QString::number(uid)] = toJson(*account);
        }
    });
}

void AccountBook::remove(qint64 uid) const
{
    // The key stays, so that the uid and its playlists never pass to someone else.
    store_->update(kDocument, [uid](QJsonObject& accounts) { accounts[QString::number(uid)] = QJsonValue::Null; });
}

qint64 AccountBook::deviceOf(qint64 sid)
{
    return sid / kSessionsOfADevice;
}

QString AccountBook::openSession(qint64 uid, qint64 earlierSid) const
{
    QRandomGenerator& random = *QRandomGenerator::system();
    // An earlier session 123456789000042 gives device 123456789, and the new session starts with
    // the same nine digits. The default 0 gives device 0, which is out of range, so a new device
    // is drawn.
    qint64 device = deviceOf(earlierSid);
    if (device < kSmallestDevice || device >= kLargestDevice)
        device = random.bounded(kSmallestDevice, kLargestDevice);
    const QString sid = QString::number(device * kSessionsOfADevice + random.bounded(kSessionsOfADevice));
    // For a uid without an account this changes nothing, and the number returned is no live
    // session.
    change(uid, [&](Account& account) {
        account.sessions.append(sid);
        if (account.sessions.size() > kMostSessions)
            account.sessions.removeFirst();
    });
    return sid;
}

QString randomToken()
{
    // This form has 32 hexadecimal digits and no braces or hyphens, so it fits into URLs and
    // serves as a salt.
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace devservice
