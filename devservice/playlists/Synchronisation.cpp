/*
 * Brings the lists of a device and those of the service together. The body is read into Lines,
 * which an Exchange answers inside a single CloudLists::change. CHECK compares, DEL removes, and
 * the other operations merge what the device sent with what is current, measured from the base it
 * started from. The lines share mentioned_, which gathers the lists dealt with; the rest are sent
 * as news. So the order matters: deletions, then the other lines, then the gathering of news.
 */
#include "devservice/accounts/AccountBook.h"
#include "devservice/catalogue/Fields.h"
#include "devservice/frame/Wire.h"
#include "devservice/playlists/CloudLists.h"
#include "devservice/playlists/Playlists.h"

#include <QSet>

#include <bit>

namespace devservice {
namespace {

constexpr qsizetype kMostLists = 200;

/// The most songs that a list of each kind takes.
const QMap<QString, qsizetype> kRoom{{kCustomList, 2'000},
                                     {kRadioList, 2'000},
                                     {kFavouriteList, 10'000},
                                     {"MOBI_DEFAULT", 20'000},
                                     {"PC_DEFAULT", 20'000}};

/// What a device says about one list.
struct Line {
    QString op;
    QString type;
    qint64 pid = 0;
    // Must not be empty: it is echoed in the answer, and is part of the key under which lastSent
    // keeps what was sent.
    QString tmpid;
    QString signature;
    Revision sent;
};

// The order of the ids counts: 1, 2 gives 0x80000000 and then 0x40000001, while 2, 1 ends at 0. An
// empty list gives 0, and only the low 32 bits of an id take part.
quint32 signatureOf(const Ids& ids)
{
    quint32 signature = 0;
    for (const qint64 id : ids)
        signature = std::rotr(signature ^ quint32(id), 1);
    return signature;
}

/// Nothing when a line is malformed.
std::optional<QList<Line>> readLines(const QByteArray& body)
{
    static const QStringList kOps{"CHECK", "ADD", "DEL", "UPDATE", "MERGE"};
    QList<Line> lines;
    for (const QString& text : QString::fromUtf8(body).split("\r\n", Qt::SkipEmptyParts)) {
        QMap<QString, QString> fields;
        for (const QString& field : text.split(';')) {
            // One bad field refuses the whole request before a list is touched. A ';' at the end
            // of a line is bad too, since it leaves an empty field.
            if (!field.contains('=') || fields.contains(field.section('=', 0, 0)))
                return std::nullopt;
            // Taking everything after the first '=' keeps a name such as "a=b" whole.
            fields.insert(field.section('=', 0, 0), field.section('=', 1));
        }
        const Line line{
            fields["op"],    fields["type"], fields["pid"].toLongLong(),
            fields["tmpid"], fields["sig"],  {fields["ver"].toLongLong(), fields["name"], idsOfText(fields["data"])}};
        // Here an UPDATE is held to the songs that it carries. The signature of a CHECK is
        // compared later, with the service's songs.
        const bool isSigned = line.op != "UPDATE" || line.signature == QString::number(signatureOf(line.sent.songs));
        if (!kOps.contains(line.op) || !kRoom.contains(line.type) || line.tmpid.isEmpty() || !isSigned)
            return std::nullopt;
        lines.append(line);
    }
    return lines;
}

Ids without(Ids ids, const Ids& others)
{
    ids.removeIf([gone = QSet(others.begin(), others.end())](qint64 id) { return gone.contains(id); });
    return ids;
}

/// What the device has changed since `base`, done to what the list has become meanwhile.
Revision merged(const Revision& base, const Revision& sent, const Revision& current)
{
    // If the current songs are still those of the base, the sent ones are taken as they are, with
    // the device's order and removals.
    Revision result{.name = sent.name == base.name ? current.name : sent.name, .songs = sent.songs};
    if (base.songs != current.songs) {
        // With base 1,2,3, sent 1,3,4 and current 1,2,3,5, the device removed 2 and added 4. This
        // line leaves 1,3,5 and the next appends 4. A song added on both sides is not added again.
        result.songs = without(current.songs, without(base.songs, sent.songs));
        result.songs += without(without(sent.songs, base.songs), result.songs);
    }
    return result;
}

QString infoLine(qint64 id)
{
    const Catalogue& catalogue = demoCatalogue();
    const Song* song = catalogue.songs.find(id);
    if (!song)
        return QString("info=songrid=%1,name=未收录的歌曲 %1\r\n").arg(id);
    // Commas separate the fields, so those in names become full-width. One arg() call for all
    // values keeps a "%1" within a title from being filled in by a later call.
    const auto plain = [](QString text) { return text.replace(',', u'，'); };
    return QString("info=songrid=%1,name=%2,artist=%3,album=%4,duration=%5,tag=,mvflag=0,mvquality=,pay=%6,fpay=0,"
                   "isdownload=0,nationid=%7\r\n")
        .arg(QString::number(id), plain(song->title), plain(catalogue.artists[song->artistId].name),
             plain(catalogue.albums[song->albumId].title), QString::number(secondsOfTune(song->tune)),
             QString::number(song->payFlags), kEveryRegion);
}

/// One request of one device.
class Exchange {
public:
    Exchange(CloudLists& all, const Request& request, QList<Line> lines)
        : all_(all), request_(request), lines_(std::move(lines))
    {
        // The pids are noted before a line is handled, so that listOf does not take a list named
        // by a later line for a repeat of an earlier one.
        for (const Line& line : lines_)
            mentioned_.insert(line.pid);
        // Deletions free their names for the lines that follow.
        std::ranges::stable_partition(lines_, [](const Line& line) { return line.op == "DEL"; });
    }

    QString answer()
    {
        QString answers;
        for (const Line& line : lines_)
            answers += line.op == "CHECK" ? check(line) : line.op == "DEL" ? remove(line) : store(line);
        // These come first, so that the device has made room for their names before it hears of a rename.
        QString news;
        for (const CloudList& list : all_.lists) {
            if (!mentioned_.contains(list.pid))
                news += describe(list, list.current.version) + contentOf(list) + "\r\n";
        }
        return news + answers;
    }

private:
    QString deviceOf(const Line& line) const
    {
        return QString::number(AccountBook::deviceOf(request_.query.number("sid"))) + ':' + line.tmpid;
    }

    CloudList* listOf(const Line& line)
    {
        const auto found = std::ranges::find_if(all_.lists, [&](const CloudList& list) {
            // Unless both are custom lists the type alone decides, and the pid is ignored.
            if (line.type != kCustomList || list.type != kCustomList)
                return list.type == line.type;
            if (line.pid == list.pid)
                return true;
            // A list that is sent as new a second time, because the first answer was lost.
            const bool isRepeat = list.lastSent.contains(deviceOf(line)) || list.current.hasContentOf(line.sent);
            // An UPDATE can be a repeat too, if its pid is gone and the list was brought back
            // under a new one. Lists already mentioned are passed over, so two new lists with
            // equal content in one request stay two.
            return isRepeat && (line.op == "ADD" || (line.op == "UPDATE" && !all_.find(line.pid))) &&
                   !mentioned_.contains(list.pid);
        });
        if (found == all_.lists.end())
            return nullptr;
        mentioned_.insert(found->pid);
        return &*found;
    }

    QString check(const Line& line)
    {
        const CloudList* list = listOf(line);
        if (!list)
            return outcome(line, "OK_DEL");
        const Revision& current = list->current;
        // A device that was given the version of its view after a merge ends up here at its next
        // check, and gets the whole list.
        if (line.sent.version != current.version || (line.type == kCustomList && line.sent.name != current.name))
            return whole(line, "OK_MOD", *list, current.version);
        if (line.signature != QString::number(signatureOf(current.songs)))
            return whole(line, "OK_SIGDIFF", *list, current.version);
        return describe(*list, current.version) + outcome(line, "OK");
    }

    // If the base is unknown it is empty, so a list with songs survives the deletion and is sent
    // back whole.
    QString remove(const Line& line)
    {
        const CloudList* list = listOf(line);
        if (!list)
            return outcome(line, "OK");
        // Songs that the deleting device has never seen keep the list alive.
        if (!without(list->current.songs, list->baseOf(deviceOf(line), line.sent.version).songs).isEmpty())
            return whole(line, "OK_NEWPL", *list, list->current.version);
        // The pid is copied because erase_if moves elements about, and what list points at may
        // change meanwhile.
        std::erase_if(all_.lists, [pid = list->pid](const CloudList& each) { return each.pid == pid; });
        return outcome(line, "OK");
    }

    /// ADD, UPDATE and MERGE. An edit of a list that was deleted elsewhere brings it back.
    QString store(const Line& line)
    {
        const Revision& sent = line.sent;
        CloudList* list = listOf(line);
        Revision content = list ? merged(list->baseOf(deviceOf(line), sent.version), sent, list->current) : sent;
        // The limit is for the merged songs: 1,990 current ones and 20 added make 2,010, too many
        // for a custom list. Both limits are checked before anything changes, so a refusal leaves
        // no empty list behind.
        if (content.songs.size() > kRoom[line.type])
            return list ? whole(line, "FAIL_SONG_OVERFLOW", *list, list->current.version)
                        : outcome(line, "FAIL_SONG_OVERFLOW");
        if (!list && line.type == kCustomList && std::ssize(all_.lists) >= kMostLists)
            return outcome(line, "FAIL_LIST_OVERFLOW");
        if (!list) {
            list = &all_.add(line.type, {});
            mentioned_.insert(list->pid);
        }

        const QString wanted = content.name;
        // The number goes onto the wanted name, not onto the last try: "A", "A(1)", "A(2)".
        for (int number = 1; isTaken(content.name, *list); ++number)
            content.name = wanted + '(' + QString::number(number) + ')';

        // A device takes the songs that it lacks from the answer, but no removals, no new order and no new name.
        // Those reach it with its next check, since the version that it is given stands for what it then holds.
        const bool merges = line.op != "ADD" && content.songs != sent.songs;
        // Sent 1,3,4 with content 1,3,5,4 gives the view 1,3,4,5. If version 7 was current and
        // this view is new, it becomes 8 and the content 9. The device is told 8, so its next
        // check fetches the right order.
        Revision view = sent;
        if (merges)
            view.songs += without(content.songs, sent.songs);
        const qint64 version = list->advance(content, view);
        // Keeps what was sent, not the view: if the answer is lost, the device still holds just
        // this and names the old version again.
        list->lastSent.insert(deviceOf(line), sent);
        if (merges)
            return whole(line, "OK_MERGEED", *list, version);
        return describe(*list, version) + outcome(line, content.name == wanted ? "OK" : "OK_RENAMEADD");
    }

    bool isTaken(const QString& name, const CloudList& asking) const
    {
        // A name counts as free if this request also renames its holder, so two lists can swap
        // names. The version must be the current one.
        const auto isRenamedHere = [this](const CloudList& list) {
            return std::ranges::any_of(lines_, [&](const Line& line) {
                return line.op == "UPDATE" && line.pid == list.pid && line.sent.version == list.current.version &&
                       line.sent.name != list.current.name;
            });
        };
        return asking.type == kCustomList && std::ranges::any_of(all_.lists, [&](const CloudList& other) {
                   return other.type == kCustomList && &other != &asking && other.current.name == name &&
                          !isRenamedHere(other);
               });
    }

    // The version is passed in because it may be that of a device's view, which lies behind the
    // current one.
    QString describe(const CloudList& list, qint64 version) const
    {
        return QString("name=%1\r\npid=%2\r\nver=%3\r\ntype=%4\r\npic=%5\r\nhidden=%6\r\n")
            .arg(list.current.name, QString::number(list.pid), QString::number(version), list.type,
                 list.pictureAt(request_.base), list.type == "MOBI_DEFAULT" ? "1" : "0");
    }

    static QString contentOf(const CloudList& list)
    {
        QString text;
        // A radio list holds station ids, so they are written as they are and not looked up among
        // the songs.
        for (const qint64 id : list.current.songs)
            text += list.type == kRadioList ? QString("songinfo=%1\r\n").arg(id) : infoLine(id);
        return text;
    }

    /// The last lines of an answer's block.
    static QString outcome(const Line& line, const QString& word)
    {
        return QString("tmpid=%1\r\ncliop=%2\r\nopret=%3\r\n\r\n").arg(line.tmpid, line.op, word);
    }

    QString whole(const Line& line, const QString& word, const CloudList& list, qint64 version) const
    {
        return describe(list, version) + contentOf(list) + outcome(line, word);
    }

    CloudLists& all_;
    const Request& request_;
    QList<Line> lines_;
    /// The lists that the device knows of.
    QSet<qint64> mentioned_;
};

QString synchronise(Store& store, const Request& request)
{
    const qint64 uid = request.query.number("uid");
    if (!AccountBook(store).hasSession(uid, request.query.number("sid")))
        return "result=fail\r\nreason=USER_INVALID\r\n\r\n";
    const auto lines = readLines(request.body);
    if (!lines || lines->isEmpty())
        return "result=fail\r\nreason=PARAM_ERROR\r\n\r\n";

    QString text = "result=ok\r\n\r\n";
    // All lines run within one change, so later ones see what earlier ones did, and the lists are
    // saved once at the end.
    CloudLists::change(store, uid, [&](CloudLists& all) { text += Exchange(all, request, *lines).answer(); });
    return text;
}

} // namespace

void addSynchronisation(Service& service)
{
    service.router.add("pl.svc", "op", "ucheck", [&store = service.store](const Request& request) {
        const QByteArray text = synchronise(store, request).toUtf8();
        return Reply::bytes(request.query.text("compress") == "yes" ? wire::compressed(text) : text);
    });
}

} // namespace devservice
