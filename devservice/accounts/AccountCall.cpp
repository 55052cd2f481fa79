/*
 * Connects the account operations to the router: an operation returns plain JSON, and the route
 * made here serialises and enciphers it. Operations build their answers with done or refused and
 * learn who is asking from callerOf.
 */
#include "devservice/accounts/AccountCall.h"

#include "devservice/frame/Wire.h"

#include <QCryptographicHash>

namespace devservice {

void addAccountCall(Service& service, const QString& word, AccountCall call)
{
    const QString path = kAccountBase + word;
    service.router.add(path, [&service, path, call](const Request& request) {
        // Turns away longer paths that merely begin with this one.
        if (request.path != path)
            return Reply::notFound();
        const QByteArray answer = Reply::json(call(service, request)).body;
        return Reply::bytes(wire::encipher(answer, request.query.text("sx").toLatin1()), "text/plain");
    });
}

QJsonObject done(QJsonObject members)
{
    members["status"] = http::kOk;
    return members;
}

// The failure shows only in the body's status; addAccountCall wraps it in the same kind of reply
// as a success.
QJsonObject refused(const QString& message)
{
    return {{"status", http::kBadRequest}, {"result", "fail"}, {"msg", message}};
}

std::optional<Account> callerOf(Service& service, const Request& request)
{
    const AccountBook accounts(service.store);
    const qint64 uid = request.query.number("uid");
    // A uid alone is not enough: the session is checked before the account is handed out.
    return accounts.hasSession(uid, request.query.number("sid")) ? accounts.find(uid) : std::nullopt;
}

QString passwordIn(const Request& request, const QString& key)
{
    return QString::fromUtf8(QByteArray::fromBase64(request.query.text(key).toLatin1()));
}

QString md5(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace devservice
