#include "devservice/accounts/Tickets.h"

namespace devservice {
namespace {

constexpr char kDocument[] = "tickets";

} // namespace

void Tickets::issue(const QString& key, const QJsonObject& meaning) const
{
    store_.update(kDocument, [&](QJsonObject& tickets) { tickets[nameOf(key)] = meaning; });
}

std::optional<QJsonObject> Tickets::read(const QString& key) const
{
    const QJsonValue ticket = store_.read(kDocument).value(nameOf(key));
    return ticket.isObject() ? std::optional(ticket.toObject()) : std::nullopt;
}

std::optional<QJsonObject> Tickets::redeem(const QString& key) const
{
    std::optional<QJsonObject> meaning;
    store_.update(kDocument, [&](QJsonObject& tickets) {
        meaning = read(key);
        tickets.remove(nameOf(key));
    });
    return meaning;
}

} // namespace devservice
