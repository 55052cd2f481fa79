/*
 * Answers the requests about paid music with JSON. Each operation is a plain function from the
 * form and the listener's entitlements to an object. answer() wraps them: it checks the session,
 * notes the installation, runs the operation and stamps the time. A uid of 0 skips the session
 * check and the note.
 */
#include "devservice/pay/Pay.h"

#include "devservice/accounts/AccountBook.h"
#include "devservice/catalogue/Fields.h"
#include "devservice/demo/Catalogue.h"
#include "devservice/pay/Entitlements.h"

#include <QDateTime>
#include <QJsonArray>

namespace devservice {
namespace {

enum ErrorCode { kDone = 0, kUnknownOperation = 1, kSessionEnded = 2 };
enum MembershipState { kNever = 0, kActive = 1, kExpired = 2 };

constexpr int kDaysBetweenPurchases = 17;

using Operation = QJsonObject (*)(const Query& form, const Entitlements& listener);

qint64 daysFromNow(qint64 days)
{
    return QDateTime::currentDateTime().addDays(days).toSecsSinceEpoch();
}

QJsonObject rowOf(const Song& song, const Entitlements& listener)
{
    const QJsonObject fields = songFields(song);
    QJsonObject row{{"id", song.id}, {"pay", song.payFlags}, {"copyright", int(song.isRefused)}, {"fpay", 0}};
    for (const char* key : {"name", "artist", "album", "duration", "minfo"})
        row[key] = fields[key];

    // The latest purchase comes first, so the index serves as age: index 0 lies 17 days back,
    // index 5 lies 6 * 17 = 102. For a song that was not bought, indexOf gives -1.
    const qsizetype purchase = listener.boughtSongs.indexOf(song.id);
    row["bought"] = purchase >= 0;
    if (purchase >= 0) {
        row["ptype"] = "单曲";
        row["price"] = std::cmp_equal(song.encodings, kEncodings.size()) ? 3 : 2;
        row["boughtTime"] = daysFromNow(-(purchase + 1) * kDaysBetweenPurchases);
    }
    return row;
}

QJsonObject songs(const Query& form, const Entitlements& listener)
{
    Ids ids;
    if (form.text("op") == "history") {
        ids = listener.boughtSongs;
    } else if (form.text("op") == "bought") {
        // Ids are taken whether bought or not; "bought" in each row tells them apart. Text that is
        // no number becomes id 0.
        for (const QString& id : form.text("ids").split(','))
            ids.append(id.toLongLong());
    } else {
        return {{"errorcode", kUnknownOperation}};
    }

    QJsonArray rows;
    for (const qint64 id : std::as_const(ids)) {
        // Ids that the catalogue lacks are left out, so there may be fewer rows than ids.
        if (const Song* song = demoCatalogue().songs.find(id))
            rows.append(rowOf(*song, listener));
    }
    return {{"errorcode", kDone}, {"songs", rows}};
}

QJsonObject membership(std::optional<int> daysLeft)
{
    if (!daysLeft)
        return {{"state", kNever}};
    // With 0 days left a membership already counts as expired. A value of -12 gives an end twelve
    // days ago.
    return {{"state", *daysLeft > 0 ? kActive : kExpired}, {"end", daysFromNow(*daysLeft)}};
}

QJsonObject rights(const Query&, const Entitlements& listener)
{
    return {{"errorcode", kDone},
            {"package", membership(listener.package)},
            {"superVip", membership(listener.superVip)},
            {"vip", membership(listener.vip)},
            {"biedSong", !listener.boughtSongs.isEmpty()},
            {"biedAlbum", false}};
}

QJsonObject configuration(const Query&, const Entitlements&)
{
    return {{"errorcode", kDone}, {"open", true}};
}

Reply answer(Store& store, const Request& request, Operation operation)
{
    const Query form(request.body);
    const qint64 uid = form.number("uid");
    if (uid != 0) {
        if (!AccountBook(store).hasSession(uid, form.number("sid")))
            return Reply::json(QJsonObject{{"errorcode", kSessionEnded}});
        // Comes after the session check, since listenerAt later goes by this pair.
        Installations(store).remember(form.text("user"), uid, form.number("sid"));
    }
    QJsonObject reply = operation(form, Entitlements::of(uid));
    reply["time"] = QDateTime::currentSecsSinceEpoch();
    return Reply::json(reply);
}

} // namespace

void addPay(Service& service)
{
    const std::pair<const char*, Operation> operations[] = {
        {"music.pay", songs}, {"vip/v2/rights", rights}, {"vip/v2/config", configuration}};
    for (const auto& entry : operations) {
        // The operation is copied into the handler because the table is gone once addPay returns.
        // The service is held by reference and must outlive its routes.
        service.router.add(entry.first, [&service, operation = entry.second](const Request& request) {
            return answer(service.store, request, operation);
        });
    }
    for (const char* name : {"getMotor.do", "getGxhPopup.do", "getIosAdInfo.do"}) {
        service.router.add(QString("MobileAdServer/") + name, [](const Request&) {
            return Reply::json(QJsonObject{{"status", http::kOk}, {"items", QJsonArray()}});
        });
    }
}

} // namespace devservice
