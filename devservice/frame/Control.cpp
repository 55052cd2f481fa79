/*
 * Adds routes that show or clear the journals and add or clear faults, all working on the one
 * Service. The handlers keep references into it, so it has to outlive its router's use.
 */
#include "devservice/frame/Control.h"

#include <QJsonDocument>

namespace devservice {
namespace {

QJsonObject toJson(const QMap<QString, QString>& pairs)
{
    QJsonObject object;
    for (const auto& [key, value] : pairs.asKeyValueRange())
        object.insert(key, value);
    return object;
}

void addJournal(Router& router, const QString& name, Journal& journal)
{
    // A DELETE clears first and then answers like any other method, with what the journal holds by
    // then.
    router.add(kControlPath + name, [&journal](const Request& request) {
        if (request.method == "DELETE")
            journal.clear();
        return Reply::json(journal.entries());
    });
}

Reply changeFaults(Faults& faults, const Request& request)
{
    if (request.method == "DELETE") {
        faults.clear();
        return Reply::text("cleared");
    }
    // A body that isn't a JSON object becomes an empty object, whose missing kind is unknown, so
    // it ends in the same 400.
    const std::optional<Fault> fault = Fault::fromJson(QJsonDocument::fromJson(request.body).object());
    if (!fault)
        return Reply::error(http::kBadRequest, R"(expected a JSON object with a known "kind")");
    faults.add(*fault);
    // Echoes the fault as understood, defaults included: {"kind":"fail"} comes back with status
    // 500 and times 0.
    return Reply::json(fault->toJson());
}

} // namespace

void addControl(Service& service)
{
    addJournal(service.router, "requests", service.requests);
    addJournal(service.router, "outbox", service.outbox.journal());
    addJournal(service.router, "statistics", service.statistics);
    service.router.add(kControlPath + QString("faults"),
                       [&service](const Request& request) { return changeFaults(service.faults, request); });
}

QJsonObject describe(const Request& request)
{
    // The body goes out as Base64 because it may hold bytes that aren't valid text.
    return {{"method", request.method},
            {"path", request.path},
            {"rawQuery", QString::fromUtf8(request.rawQuery)},
            {"query", QString::fromUtf8(request.plainQuery)},
            {"params", toJson(request.query.values())},
            {"headers", toJson(request.headers)},
            {"bodyBase64", QString::fromLatin1(request.body.toBase64())}};
}

} // namespace devservice
