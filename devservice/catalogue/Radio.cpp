/*
 * Serves two kinds of radio as JSON: stations, which hand out songs in batches, and programmes,
 * which are albums grouped into categories. stationBatch() keeps no state between requests,
 * because the reply carries the offset that the client sends next time. The programme handlers
 * gather album ids and let programmePage() sort, cut and describe them, and anchorReply() wraps
 * the data of a successful reply.
 */
#include "devservice/catalogue/CatalogueArea.h"

#include "devservice/catalogue/Fields.h"
#include "devservice/catalogue/Paging.h"

namespace devservice {
namespace {

constexpr qint64 kDefaultBatch = 5;
// programmeCategories() sends this as the type of a category, and programmesOfCategory() expects
// it before the dot in "parentId".
constexpr char kCategoryType[] = "12";

QJsonObject stationSong(const Song& song)
{
    QStringList codes;
    for (const Encoding& encoding : song.offered())
        codes.append(encoding.mediaCode);
    return {{"id", song.id},
            {"songname", song.title},
            {"artist", demoCatalogue().artists[song.artistId].name},
            {"paytag", song.payFlags},
            {"isdownload", 0},
            {"nationid", kEveryRegion},
            {"mediacode", codes.join('|')}};
}

/// A station never ends: after its last song it starts again.
Reply stationBatch(const Request& request)
{
    const Station* station = demoCatalogue().stations.find(request.query.number("fid"));
    if (!station)
        return Reply::json(QJsonObject{{"state", "fail"}});

    const Ids& songs = station->songs;
    // The station needs at least one song, since its size is both the upper limit and the divisor
    // below. The limit also keeps a batch from going round more than once.
    const qint64 size = std::clamp<qint64>(request.query.number("size", kDefaultBatch), 1, songs.size());
    const qint64 offset = qMax(0, request.query.number("offset")) % songs.size();
    QJsonArray batch;
    // With 12 songs, offset 10 and size 5, this takes songs 10, 11, 0, 1 and 2, and the reply
    // names 3 as the next offset.
    for (qint64 i = offset; i < offset + size; ++i)
        batch.append(stationSong(demoCatalogue().songs[songs[i % songs.size()]]));
    return Reply::json(QJsonObject{
        {"state", "success"}, {"fid", station->id}, {"offset", (offset + size) % songs.size()}, {"lists", batch}});
}

Reply anchorReply(const QJsonObject& data)
{
    return Reply::json(QJsonObject{{"code", http::kOk}, {"data", data}});
}

QJsonObject programmePage(const Request& request, const Ids& programmes)
{
    const Shelf<Album>& albums = demoCatalogue().albums;
    const bool newestFirst = request.query.text("sort") == "new" || request.query.text("sort") == "2";
    const Ids sorted =
        newestFirst ? albums.ranked(programmes, &Album::released) : albums.ranked(programmes, &Album::plays);
    QJsonArray list;
    // Pages count from 1: pn=3 with rn=20 starts at entry 40. Page 0 gives the same as page 1, and
    // an rn of 0 returns the whole list. The total below counts the programmes before the cut.
    for (const qint64 id : Paging::byPage(request.query, 1).of(sorted)) {
        const Album& programme = albums[id];
        list.append(QJsonObject{{"type", "album"},
                                {"id", id},
                                {"name", programme.title},
                                {"desc", programme.description},
                                {"artist", demoCatalogue().artists[programme.artistId].name},
                                {"artistId", programme.artistId},
                                {"pic", coverAddress(request.base, id)},
                                {"musicCount", programme.songs.size()},
                                {"playCount", programme.plays}});
    }
    return {{"total", programmes.size()}, {"list", list}};
}

Reply programmeCategories(const Request& request)
{
    QJsonArray list;
    for (const Group& group : demoCatalogue().programmeGroups) {
        // The icon is the cover of the first programme, so a group must not be empty.
        list.append(QJsonObject{{"id", group.id},
                                {"type", kCategoryType},
                                {"name", group.title},
                                {"desc", group.title + "类节目"},
                                {"icon", smallCoverAddress(request.base, group.members.first())}});
    }
    return anchorReply({{"list", list}});
}

Reply programmesOfCategory(const Request& request)
{
    const QString parent = request.query.text("parentId");
    // A parentId of "12.7" asks for group 7. Everything after the first dot is read as one number,
    // so "12.7.1" gives 0 instead of 7.
    const Group* group = demoCatalogue().programmeGroups.find(parent.section('.', 1).toLongLong());
    if (!group || parent.section('.', 0, 0) != kCategoryType)
        return Reply::json(QJsonObject{{"code", http::kNotFound}});
    return anchorReply(programmePage(request, group->members));
}

Reply allProgrammes(const Request& request)
{
    Ids programmes;
    // Repeats are not removed, so a programme that belongs to two groups counts twice in the
    // total.
    for (const Group& group : demoCatalogue().programmeGroups)
        programmes += group.members;
    return anchorReply({{"allFmList", programmePage(request, programmes)}});
}

} // namespace

void addRadio(Service& service)
{
    Router& router = service.router;
    router.add("newradio.nr", stationBatch);
    router.add("api/fm/category/all", programmeCategories);
    router.add("api/fm/category/list", programmesOfCategory);
    router.add("api/pc/fm/allFmList", allProgrammes);
}

} // namespace devservice
