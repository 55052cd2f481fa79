/*
 * Turns catalogue records into the elements of a page and writes those as XML. section cuts a list
 * of ids down to one page and hands each id to item, which finds out its kind; apart from songs,
 * the kinds go through tile for the shared attributes. Attributes stay JSON values until toXml,
 * where write turns them into text and walks down the children.
 */
#include "devservice/catalogue/Elements.h"

#include "devservice/catalogue/Fields.h"

#include <QXmlStreamWriter>

namespace devservice {
namespace {

void write(QXmlStreamWriter& xml, const Element& element)
{
    xml.writeStartElement(element.name);
    // QJsonValue::toString gives an empty string for a number, so numbers have to become texts
    // first. A QJsonObject is sorted by key, so attributes appear in that order and not in the
    // order they were inserted.
    const QJsonObject attributes = asTexts(element.attributes);
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute)
        xml.writeAttribute(attribute.key(), attribute->toString());
    for (const Element& child : element.children)
        write(xml, child);
    xml.writeEndElement();
}

} // namespace

QByteArray toXml(const Sections& sections)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    // XML allows a single top element, so the sections are wrapped in one root.
    write(xml, {"root", {}, sections});
    xml.writeEndDocument();
    return document;
}

// The count is the number of ids left on this page and the total is the number before the cut, so
// a client can tell whether more follow.
Element Elements::section(const QString& type, const QString& label, const Ids& ids, Paging paging) const
{
    const Ids page = paging.of(ids);
    Element section{
        "section",
        {{"type", type}, {"label", label}, {"start", paging.start}, {"count", page.size()}, {"total", ids.size()}}};
    for (const qint64 id : page)
        section.children.append(item(id));
    return section;
}

Element Elements::link(qint64 id, const QString& title, qsizetype count) const
{
    return tile("list", id, title, digest::kNode, {{"count", count}});
}

Element Elements::daily() const
{
    return tile("recommend_music_h5", node::kDaily, "每日歌曲推荐", 0, {{"action", "daily"}, {"url", base_}});
}

// The shared attributes are inserted last and replace any of the same name in more. The digest
// also picks the picture size, so it has to fit the kind of record.
Element Elements::tile(const QString& name, qint64 id, const QString& title, int digest, QJsonObject more) const
{
    more.insert("id", id);
    more.insert("name", title);
    more.insert("digest", digest);
    // A song list names its small picture, from which the client works out the address of the large one.
    more.insert("img", digest == digest::kSongList ? smallCoverAddress(base_, id) : coverAddress(base_, id));
    return {name, more};
}

// Tries the kinds in turn and takes the first that knows the id, which relies on ids not being
// shared between kinds. The tile ids made here all have a picture in coverDesign.
Element Elements::item(qint64 id) const
{
    const Catalogue& catalogue = demoCatalogue();
    if (const Song* song = catalogue.songs.find(id))
        return {"music", songFields(*song)};
    if (const Board* found = catalogue.boards.find(id))
        return board(*found);
    if (const SongList* list = catalogue.songLists.find(id)) {
        return tile("songlist", id, list->title, digest::kSongList,
                    {{"desc", list->description}, {"author", list->author}, {"listencnt", list->plays}});
    }
    if (const Album* album = catalogue.albums.find(id)) {
        return tile("album", id, album->title, digest::kAlbum,
                    {{"artist", catalogue.artists[album->artistId].name},
                     {"artistid", album->artistId},
                     {"company", album->company},
                     {"publish", album->released.toString(Qt::ISODate)},
                     {"hot", album->plays},
                     {"musiccnt", album->songs.size()}});
    }
    if (const Artist* artist = catalogue.artists.find(id)) {
        return tile("artist", id, artist->name, digest::kArtist,
                    {{"musiccnt", artist->songs.size()}, {"albumcnt", artist->albums.size()}, {"mvcnt", 0}});
    }
    if (const Station* station = catalogue.stations.find(id))
        return tile("radio", id, station->title, digest::kStation,
                    {{"radio_id", id}, {"listencnt", station->listeners}});

    // What is left must be a group. An id that is not an artist group is looked up among the
    // station groups without a check, so the caller must pass ids that exist.
    const Group& group = catalogue.artistGroups.find(id) ? catalogue.artistGroups[id] : catalogue.stationGroups[id];
    return link(id, group.title, group.members.size());
}

Element Elements::board(const Board& board) const
{
    constexpr int kTopSongs = 3;
    const Catalogue& catalogue = demoCatalogue();
    // Boards are shown as updated today, whatever the day: on 5 March this reads "03月05日更新".
    const QString published = QDate::currentDate().toString("MM月dd日更新");
    QJsonObject fields{{"desc", board.description},
                       {"publish", published},
                       {"listencnt", board.plays},
                       {"isnew", int(board.title.startsWith("新"))},
                       {"extend", board.title.startsWith("热") ? "|HOT" : ""}};
    // Places count from 1 and the songs from 0, giving name1 and artist1 up to name3 and artist3.
    // A board must have at least three songs.
    for (int place = 1; place <= kTopSongs; ++place) {
        const Song& song = catalogue.songs[board.songs[place - 1]];
        fields.insert(QString("name%1").arg(place), song.title);
        fields.insert(QString("artist%1").arg(place), catalogue.artists[song.artistId].name);
    }
    Element element = tile("billboard", board.id, board.title, digest::kBoard, fields);
    // The tab repeats the id of its board and differs by its digest, kBoardTab.
    element.children = {tile("tab", board.id, "单曲", digest::kBoardTab, {{"type", "music"}, {"publish", published}})};
    return element;
}

} // namespace devservice
