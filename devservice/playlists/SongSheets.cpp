/*
 * Handles the requests about song sheets: collecting catalogue lists, showing and editing a
 * listener's own, counting plays, checking names and keeping covers. The handlers hold no state;
 * what lasts lies in the store, as collections, playlists and pictures. The sheets edited here are
 * the same CloudLists that devices synchronise, so a new name has to move their version on.
 */
#include "comm/coding/Gb18030.h"
#include "devservice/accounts/AccountBook.h"
#include "devservice/catalogue/Fields.h"
#include "devservice/catalogue/Paging.h"
#include "devservice/frame/Wire.h"
#include "devservice/playlists/CloudLists.h"
#include "devservice/playlists/DemoLists.h"
#include "devservice/playlists/Playlists.h"
#include "platform/ServiceSettings.h"

#include <QJsonDocument>

namespace devservice {
namespace {

constexpr char kPictures[] = "playlist-pictures";

QJsonObject ok(QJsonObject more = {})
{
    more.insert("result", "ok");
    return more;
}

Reply refusal(const QString& reason)
{
    return Reply::json(QJsonObject{{"result", "fail"}, {"reason", reason}});
}

// QJsonDocument writes UTF-8, so the text is decoded and encoded again, and the content type names
// the charset to match.
Reply inGb18030(const QJsonObject& object)
{
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return Reply::bytes(QX_AllowLossyConversion_GB18030EncodeData(text), "application/json; charset=gb18030");
}

bool isSignedIn(Store& store, const Request& request)
{
    return AccountBook(store).hasSession(request.query.number("uid"), request.query.number("sid"));
}

Reply verifyNames(const Request& request)
{
    const QJsonObject asked = QJsonDocument::fromJson(request.body).object();
    QJsonArray verdicts;
    for (const QJsonValue entry : asked["list"].toArray()) {
        const bool isBanned = entry["content"].toString().contains(demoLists::kBannedWord);
        verdicts.append(QJsonObject{{"type", entry["type"]},
                                    {"content", entry["content"]},
                                    {"issensitive", isBanned},
                                    {"keywordlist", isBanned ? QJsonArray{demoLists::kBannedWord} : QJsonArray()}});
    }
    // A body that is no JSON parses to an empty object, so it ends here just as an empty list
    // does.
    if (verdicts.isEmpty())
        return refusal("PARAM_ERROR");
    return Reply::json(ok({{"msg", ""}, {"playlistid", asked["playlistid"]}, {"list", verdicts}}));
}

Reply collect(Store& store, const Request& request)
{
    const qint64 id = request.query.number("sourceid");
    const bool adds = request.query.text("act") == "add";
    if (!isSignedIn(store, request))
        return refusal("USER_INVALID");
    // Adding needs a list that the catalogue knows. Deleting takes an unknown id too, and an act
    // other than these two is refused.
    if (adds ? !demoCatalogue().songLists.find(id) : request.query.text("act") != "delete")
        return refusal("PARAM_ERROR");

    QString outcome = "ok";
    store.update(kCollections, [&](QJsonObject& collections) {
        // Indexing creates the entry for a listener who has none yet; it reads as an empty text
        // and thus as no ids.
        QJsonValueRef stored = collections[QString::number(request.query.number("uid"))];
        Ids ids = idsOfText(stored.toString());
        // True when there is nothing to do: adding an id that is there, or deleting one that is
        // not. The ids then stay as they were, and only "opret" tells, while "result" is still
        // "ok".
        if (ids.contains(id) == adds)
            outcome = adds ? "collected" : "notcollected";
        else if (adds)
            ids.append(id);
        else
            ids.removeOne(id);
        stored = idText(ids);
    });
    return Reply::json(ok({{"opret", outcome}}));
}

Reply collected(Store& store, const Request& request)
{
    const Ids ids = idsOfText(store.read(kCollections).value(request.query.text("uid")).toString());
    QJsonArray sheets;
    for (const qint64 id : Paging::byRow(request.query).of(ids)) {
        const SongList& list = demoCatalogue().songLists[id];
        sheets.append(asTexts({{"id", id},
                               {"name", list.title},
                               {"desc", list.description},
                               {"pic", coverAddress(request.base, id)},
                               {"play_total", list.plays},
                               {"total", list.songs.size()}}));
    }
    return Reply::json(ok({{"total", ids.size()}, {"data", sheets}}));
}

Reply collectors(Store& store, const Request& request)
{
    const QJsonObject collections = store.read(kCollections);
    Ids uids;
    for (const QString& uid : collections.keys()) {
        // Here "sid" is the song list asked about, not a session. The document is keyed by uid, so
        // finding the collectors means going through all its entries.
        if (idsOfText(collections[uid].toString()).contains(request.query.number("sid")))
            uids.append(uid.toLongLong());
    }
    QJsonArray users;
    for (const qint64 uid : Paging::byRow(request.query).of(uids)) {
        // Uids without an account are left out of the page but still count in the total.
        if (const auto account = AccountBook(store).find(uid)) {
            users.append(QJsonObject{{"id", uid},
                                     {"name", account->name},
                                     {"nick", QString::fromLatin1(account->nick.toUtf8().toPercentEncoding())},
                                     {"pic", request.base + QString("avatar/%1?size=120").arg(uid)},
                                     {"sex", 0}});
        }
    }
    return Reply::json(ok({{"total", uids.size()}, {"data", users}}));
}

Reply madeSheets(Store& store, const Request& request)
{
    QJsonArray sheets;
    for (const CloudList& list : CloudLists::read(store, request.query.number("uid")).lists) {
        sheets.append(QJsonObject{{"id", list.pid},
                                  {"title", list.current.name},
                                  {"info", list.description},
                                  {"pic", list.pictureAt(request.base)},
                                  {"playnum", list.plays},
                                  {"sharenum", list.shares},
                                  {"type", list.type}});
    }
    return inGb18030(ok({{"total", sheets.size()}, {"plist", sheets}}));
}

Reply counts(Store& store, const Request& request)
{
    qint64 plays = 0;
    qint64 shares = 0;
    for (const CloudList& list : CloudLists::read(store, request.query.number("uid")).lists) {
        plays += list.plays;
        shares += list.shares;
    }
    return inGb18030(ok({{"playnum", plays}, {"sharenum", shares}}));
}

Reply count(Store& store, const Request& request)
{
    const qint64 pid = request.query.number("pid");
    // The pid alone leads to the document: 700003 belongs to uid 7. An unknown pid counts nothing
    // and is still answered with "ok".
    CloudLists::change(store, CloudLists::ownerOf(pid), [&](CloudLists& all) {
        if (CloudList* list = all.find(pid))
            ++(request.query.number("flag") == 0 ? list->plays : list->shares);
    });
    return Reply::json(ok());
}

Reply editSheet(Store& store, const Request& request)
{
    if (!isSignedIn(store, request))
        return refusal("USER_INVALID");
    // Text that cannot be decoded becomes empty, which yields no name and is refused below.
    const QJsonObject details = QJsonDocument::fromJson(GB18030String(request.body).value_or("").toUtf8()).object();
    // In the synchronisation a ';' ends a field and a line break ends the line, so a name must
    // hold neither. simplified() turns line breaks into spaces, and a full-width sign replaces the
    // semicolon.
    const QString name = details["uname"].toString().simplified().replace(';', u'；');
    if (name.isEmpty() || name.contains(demoLists::kBannedWord))
        return refusal("PARAM_ERROR");

    Reply reply = refusal("PARAM_ERROR");
    CloudLists::change(store, request.query.number("uid"), [&](CloudLists& all) {
        const qint64 pid = request.query.number("pid");
        // A pid of 0 asks for a new list. Others are sought among this listener's own lists, so
        // somebody else's pid is not found and the refusal stands.
        CloudList* list = pid == 0 ? &all.add(kCustomList, name) : all.find(pid);
        if (!list)
            return;
        const Revision renamed{.name = name, .songs = list->current.songs};
        // With the same content as view the version moves on by just one, or not at all if the
        // name is unchanged, so a new list stays at version 1. Picture, description and tags carry
        // no version.
        list->advance(renamed, renamed);
        list->picture = details["pic"].toString().simplified();
        list->description = details["info"].toString();
        list->tags = details["tag"].toString();
        reply = Reply::json(ok({{"pid", list->pid}}));
    });
    return reply;
}

Reply uploadCover(Store& store, const Request& request)
{
    // Although it says "f=ip", this query has a key of its own.
    const Query outer(request.rawQuery);
    // The sender's uid and sid come from the deciphered "q", not from the plain query that
    // isSignedIn reads.
    const QJsonDocument sender =
        QJsonDocument::fromJson(wire::decipher(outer.text("q").toLatin1(), zv::serviceKey("upload")));
    const QByteArray tiff =
        QByteArray::fromBase64(QJsonDocument::fromJson(request.body)["params"].toString().toLatin1());
    // Finds the JPEG inside the sent image by the three bytes that begin such a file; all from
    // there on is kept. The test for a negative index must stay ahead of sliced().
    const qsizetype jpegStart = tiff.indexOf("\xff\xd8\xff");
    if (outer.text("appkey") != zv::serviceKey("uploadApplication") || jpegStart < 0 ||
        !AccountBook(store).hasSession(sender["uid"].toString().toLongLong(), sender["sid"].toString().toLongLong()))
        return Reply::json(QJsonObject{{"status", http::kBadRequest}});

    const QString name = randomToken() + ".jpg";
    // JSON has no type for bytes, so the picture is kept as Base64, which uploadedCover decodes.
    store.update(kPictures,
                 [&](QJsonObject& pictures) { pictures[name] = QString(tiff.sliced(jpegStart).toBase64()); });
    // The path begins with kPictures, the prefix under which uploadedCover is routed; the two must
    // agree.
    const QByteArray address = (request.base + kPictures + '/' + name).toUtf8();
    return Reply::json(QJsonObject{{"status", http::kOk},
                                   {"data", QString(wire::encipher(address, sender["sx"].toString().toLatin1()))}});
}

Reply uploadedCover(Store& store, const Request& request)
{
    // Drops the first part of the path: "playlist-pictures/a.jpg" gives "a.jpg", the key used at
    // upload.
    const QString picture = store.read(kPictures).value(request.path.section('/', 1)).toString();
    return picture.isEmpty() ? Reply::notFound()
                             : Reply::bytes(QByteArray::fromBase64(picture.toLatin1()), "image/jpeg");
}

Reply tags(const Request&)
{
    QJsonArray categories;
    for (const Group& category : demoCatalogue().listCategories)
        categories.append(QJsonObject{{"id", category.id}, {"name", category.title}});
    return Reply::json(QJsonObject{{"fl", QJsonArray{QJsonObject{{"id", 1}, {"name", "分类"}, {"bq", categories}}}}});
}

} // namespace

void addSongSheets(Service& service)
{
    const auto stored = [&](Reply (*handler)(Store&, const Request&)) {
        // Without std::ref, bind_front would hold a copy of the store instead of the service's
        // own.
        return std::bind_front(handler, std::ref(service.store));
    };
    Router& router = service.router;
    router.add("pl.svc", "op", "verifykeyword", verifyNames);
    router.add("pl.svc", "op", "like", stored(collect));
    router.add("pl.svc", "op", "getlistbyuid", stored(madeSheets));
    router.add("pl.svc", "op", "getpsnumbyuid", stored(counts));
    router.add("pl.svc", "op", "addpsnum", stored(count));
    router.add("pl.svc", "op", "updatelistinfo", stored(editSheet));
    router.add("qz.s", "type", "get_like_sl", stored(collected));
    router.add("qz.s", "type", "get_like_sl_uids", stored(collectors));
    router.add("er.s", "type", "get_slbq_list", tags);
    router.add("api/upload/playlistPic", stored(uploadCover));
    router.add(kPictures + QString('/'), stored(uploadedCover));
}

} // namespace devservice
