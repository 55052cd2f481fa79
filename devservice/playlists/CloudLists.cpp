/*
 * Keeps a listener's playlists as one JSON document per uid, and works out the versions by which
 * devices refer to their contents. change() reads the document into CloudList objects, lets the
 * caller edit them and writes them all back. advance() moves a list on and files the old content,
 * where baseOf() later finds what a device started from.
 */
#include "devservice/playlists/CloudLists.h"

#include "devservice/catalogue/Fields.h"

#include <QJsonArray>

namespace devservice {
namespace {

constexpr qsizetype kRevisionsKept = 32;

QString documentOf(qint64 uid)
{
    return "playlists-" + QString::number(uid);
}

QJsonObject toJson(const Revision& revision)
{
    return {{"version", revision.version}, {"name", revision.name}, {"songs", idText(revision.songs)}};
}

Revision revisionOf(const QJsonValue& json)
{
    return {json["version"].toInteger(), json["name"].toString(), idsOfText(json["songs"].toString())};
}

QJsonObject toJson(const CloudList& list)
{
    QJsonArray earlier;
    for (const Revision& revision : list.earlier)
        earlier.append(toJson(revision));
    QJsonObject lastSent;
    for (const auto& [device, revision] : list.lastSent.asKeyValueRange())
        lastSent.insert(device, toJson(revision));
    return {{"pid", list.pid},      {"type", list.type},       {"current", toJson(list.current)}, {"earlier", earlier},
            {"lastSent", lastSent}, {"picture", list.picture}, {"description", list.description}, {"tags", list.tags},
            {"plays", list.plays},  {"shares", list.shares}};
}

CloudList listOf(const QJsonValue& json)
{
    CloudList list{.pid = json["pid"].toInteger(),
                   .type = json["type"].toString(),
                   .current = revisionOf(json["current"]),
                   .picture = json["picture"].toString(),
                   .description = json["description"].toString(),
                   .tags = json["tags"].toString(),
                   .plays = json["plays"].toInteger(),
                   .shares = json["shares"].toInteger()};
    for (const QJsonValue revision : json["earlier"].toArray())
        list.earlier.append(revisionOf(revision));
    const QJsonObject lastSent = json["lastSent"].toObject();
    for (const QString& device : lastSent.keys())
        list.lastSent.insert(device, revisionOf(lastSent[device]));
    return list;
}

} // namespace

Revision CloudList::baseOf(const QString& device, qint64 version) const
{
    // Looked up first, because a repeated request names the same version although its changes are
    // already in. With the older content as the base they would be applied twice.
    if (const auto sent = lastSent.find(device); sent != lastSent.end() && sent->version == version)
        return *sent;
    if (version == current.version)
        return current;
    const auto found = std::ranges::find(earlier, version, &Revision::version);
    // An empty base makes all that the device sends count as added, and nothing as removed.
    return found == earlier.end() ? Revision() : *found;
}

// Say version 5 is current. If content and view are alike but new, both become 6. If they differ,
// the view is filed as 6, the content becomes current as 7, and 6 is returned. Content equal to
// the current one takes no new version if the view is current too or still among the earlier ones.
qint64 CloudList::advance(Revision content, Revision view)
{
    if (content.hasContentOf(current)) {
        if (view.hasContentOf(current))
            return current.version;
        const auto known = std::ranges::find_if(earlier, std::bind_front(&Revision::hasContentOf, &view));
        if (known != earlier.end())
            return known->version;
    }

    earlier.append(current);
    view.version = content.version = current.version + 1;
    if (!view.hasContentOf(content)) {
        earlier.append(view);
        ++content.version;
    }
    current = content;
    // Drops the oldest beyond 32; last() must not be asked for more than there are.
    earlier = earlier.last(std::min(earlier.size(), kRevisionsKept));
    return view.version;
}

QString CloudList::pictureAt(const QString& base) const
{
    const Song* first = demoCatalogue().songs.find(current.songs.value(0));
    return picture.isEmpty() && first ? coverAddress(base, first->albumId) : picture;
}

CloudList* CloudLists::find(qint64 pid)
{
    const auto found = std::ranges::find(lists, pid, &CloudList::pid);
    return found == lists.end() ? nullptr : &*found;
}

CloudList& CloudLists::add(const QString& type, const QString& name, const Ids& songs)
{
    // The third list of uid 7 gets 7 * 100000 + 3 = 700003, which ownerOf divides back to 7 while
    // made stays below 100000. Deleting a list does not lower made, so its id is not given out
    // again.
    lists.push_back({.pid = uid * kPidsPerListener + ++made, .type = type, .current = {1, name, songs}});
    return lists.back();
}

CloudLists CloudLists::read(Store& store, qint64 uid)
{
    const QJsonObject document = store.read(documentOf(uid));
    CloudLists all{.uid = uid, .made = document["made"].toInteger()};
    for (const QJsonValue list : document["lists"].toArray())
        all.lists.push_back(listOf(list));
    return all;
}

void CloudLists::change(Store& store, qint64 uid, const std::function<void(CloudLists&)>& edit)
{
    store.update(documentOf(uid), [&](QJsonObject& document) {
        CloudLists all = read(store, uid);
        edit(all);
        QJsonArray lists;
        for (const CloudList& list : all.lists)
            lists.append(toJson(list));
        // Since made counts deleted lists too, removing the last list is still saved. A listener
        // who never had one gets no document.
        if (all.made > 0)
            document = {{"made", all.made}, {"lists", lists}};
    });
}

QString idText(const Ids& ids)
{
    QStringList numbers;
    for (const qint64 id : ids)
        numbers.append(QString::number(id));
    return numbers.join(',');
}

Ids idsOfText(QStringView text)
{
    Ids ids;
    // Skipping empty parts makes an empty text an empty list instead of a single id 0.
    for (const QStringView number : text.split(u',', Qt::SkipEmptyParts))
        ids.append(number.toLongLong());
    return ids;
}

} // namespace devservice
