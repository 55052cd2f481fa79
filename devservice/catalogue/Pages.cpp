/*
 * Answers the browsing requests of the catalogue with pages of XML. Each row of kRoutes ties a
 * path and a "type" value to one Page method, and addCataloguePages() registers one handler per
 * row. A handler builds a short-lived Page, which takes the id and the paging window from the
 * query, and runs the row's method on it to get a list of sections. Replies under kSignedPath are
 * framed by the wire code, while the others go out as plain XML even when there are no sections.
 */
#include "devservice/catalogue/CatalogueArea.h"

#include "devservice/Dice.h"
#include "devservice/catalogue/Elements.h"
#include "devservice/catalogue/Fields.h"
#include "devservice/frame/Wire.h"

namespace devservice {
namespace {

constexpr char kPersonalLabel[] = "个性化推荐";
constexpr char kMoreListsLabel[] = "更多歌单";
constexpr int kRow = 5;
constexpr int kPersonalLists = 50;
// zone() reads the members of this list category without a test, so the catalogue has to contain a
// group with this id.
constexpr qint64 kZoneCategory = 107;

/// Gives a section the link behind its "more" button.
Element withMore(Element section, const QJsonObject& link)
{
    for (auto field = link.begin(); field != link.end(); ++field)
        section.attributes.insert(field.key(), field.value());
    return section;
}

/// Builds the page that one request asks for. No sections means that there is no such page.
class Page {
public:
    // query_ only refers to the request's query, so a Page must not outlive its request. Members
    // are initialised in the order of their declaration, and id_ and paging_ read query_, so
    // query_ has to stay declared before them.
    explicit Page(const Request& request)
        : query_(request.query), make_(request.base), id_(query_.number("id")), paging_(Paging::byRow(query_))
    {}

    Sections personalHome() const
    {
        // The window covers the first 10 entries of personalLists(); zone() shows entries 10 to
        // 14.
        Element personal = withMore(make_.section("square", kPersonalLabel, personalLists(), {0, 2 * kRow}),
                                    {{"mtype", "qz"}, {"mid", landmark::kSpecialZone}, {"mdigest", digest::kNode}});
        personal.children.prepend(make_.daily());
        return {personal, hotStations()};
    }

    Sections news() const
    {
        Element latest = make_.section("square", "最新音乐", {});
        latest.children = {make_.link(node::kNewAlbums, "本周新碟首发", catalogue_.newAlbums.size())};
        return {latest, programmes()};
    }

    Sections home() const { return personalHome() + news(); }
    Sections personal() const { return {make_.section("square", {}, personalLists())}; }

    Sections library() const
    {
        Element roots = make_.section("list", "乐库", {});
        roots.children = {make_.link(node::kBoards, "排行榜", catalogue_.boards.all().size()),
                          make_.link(node::kArtists, "歌手", catalogue_.artistGroups.all().size()),
                          make_.link(node::kStations, "电台", catalogue_.stationGroups.all().size())};
        return {roots};
    }

    Sections moreLists() const
    {
        Ids lists = catalogue_.songLists.all();
        // Only "new" turns the shelf's own order round; any other format, or none, sorts by plays.
        if (query_.text("format") == "new")
            std::ranges::reverse(lists);
        else
            lists = hottestLists(lists);
        return {make_.section("square", kMoreListsLabel, lists, paging_)};
    }

    Sections allLists() const
    {
        // This endpoint names its window with keys of its own, so paging_, which was read from
        // "start" and "count", does not apply.
        const Paging paging = Paging::byRow(query_, "tjgdstartpos", "tjgdcnt");
        return {make_.section("square", "全部", hottestLists(catalogue_.songLists.all()), paging)};
    }

    /// Whatever the id names, this is what it holds.
    Sections contents() const
    {
        // The fixed pages are tested before the records and the first match wins, so a record that
        // shared its id with a fixed page could not be reached here. An id that matches nothing
        // else ends in category(), which returns no sections if it is unknown there too.
        if (id_ == node::kBoards)
            return boards();
        if (id_ == node::kArtists)
            return only("list", "歌手", catalogue_.artistGroups.all());
        if (id_ == node::kStations)
            return only("list", "电台", catalogue_.stationGroups.all());
        if (id_ == node::kNewAlbums)
            return only("square", "新碟首发", catalogue_.newAlbums);
        if (const Group* group = catalogue_.artistGroups.find(id_))
            return only("artist", group->title, group->members);
        if (const Group* group = catalogue_.stationGroups.find(id_))
            return only("square", group->title, group->members);
        if (const Board* board = catalogue_.boards.find(id_))
            return only("music", board->title, board->songs);
        if (const SongList* list = catalogue_.songLists.find(id_))
            return only("music", list->title, list->songs);
        return catalogue_.albums.find(id_) ? albumSongs() : category();
    }

    Sections category() const
    {
        const Group* group = catalogue_.listCategory(id_);
        return group ? only("square", group->title, group->members) : Sections();
    }

    Sections songs() const
    {
        // The key says what kind of record the id names. With a value other than "album" or
        // "artist" there is no page, even if the id exists.
        if (query_.text("key") == "album")
            return albumSongs();
        const Artist* artist = catalogue_.artists.find(id_);
        return artist && query_.text("key") == "artist" ? only("music", artist->name, artist->songs) : Sections();
    }

    Sections artistAlbums() const
    {
        const Artist* artist = catalogue_.artists.find(query_.number("artist_id"));
        return artist ? only("square", artist->name, artist->albums) : Sections();
    }

    /// Its sections have every kind of "more" link between them.
    Sections zone() const
    {
        if (id_ != landmark::kSpecialZone)
            return {};
        // Sorted once because two sections draw on it: the first takes entries 0 to 3, the last
        // takes 10 from entry 5 on.
        const Ids hottest = hottestLists(catalogue_.songLists.all());
        const Paging oneRow{0, kRow};
        return {make_.section("square", "编辑精选", hottest.first(4)),
                withMore(make_.section("square", kPersonalLabel, personalLists(), {2 * kRow, kRow}),
                         {{"mdata", "personal"}}),
                withMore(make_.section("square", "新碟首发", catalogue_.newAlbums, oneRow),
                         {{"mid", node::kNewAlbums}, {"mdigest", digest::kNode}}),
                withMore(make_.section("square", "国风雅集", catalogue_.listCategory(kZoneCategory)->members, oneRow),
                         {{"mtype", "more_songlist"}, {"mid", kZoneCategory}, {"mdigest", digest::kNode}}),
                hotStations(),
                withMore(make_.section("square", kMoreListsLabel, hottest, {kRow, 2 * kRow}), {{"mdata", "lists"}})};
    }

private:
    Sections only(const QString& type, const QString& label, const Ids& ids) const
    {
        // The request's own window applies: start=20 with count=10 covers entries 20 to 29, and a
        // count of 0 covers everything from the start on.
        return {make_.section(type, label, ids, paging_)};
    }

    Sections albumSongs() const
    {
        const Album* album = catalogue_.albums.find(id_);
        return album ? only("music", album->title, album->songs) : Sections();
    }

    Sections boards() const
    {
        Sections sections;
        // The result is still empty only for the first group, so that one becomes a "list" and the
        // later ones "square".
        for (const Group& group : catalogue_.boardGroups)
            sections.append(make_.section(sections.isEmpty() ? "list" : "square", group.title, group.members));
        return sections;
    }

    /// The most played lists, in an order of its own for each signed-in listener.
    Ids personalLists() const
    {
        // The cut comes before the shuffle, so listeners share one selection and differ only in
        // its order. first() needs at least that many lists in the catalogue.
        const Ids lists = hottestLists(catalogue_.songLists.all()).first(kPersonalLists);
        // "uid" is the installation's id in every query that has a "loginUid".
        const qint64 user = query_.number(query_.has("loginUid") ? "loginUid" : "uid");
        return user == 0 ? lists : Dice(user).shuffled(lists);
    }

    Element hotStations() const
    {
        // Shows up to six stations of the first group, which has to exist.
        return withMore(make_.section("square", "热门电台", catalogue_.stationGroups.begin()->members, {0, kRow + 1}),
                        {{"mid", node::kStations}, {"mdigest", digest::kNode}});
    }

    Element programmes() const
    {
        Ids firstOfEach;
        for (const Group& group : catalogue_.programmeGroups)
            firstOfEach.append(group.members.first());
        return withMore(make_.section("square", "主播电台", firstOfEach), {{"mdata", "programmes"}});
    }

    const Catalogue& catalogue_ = demoCatalogue();
    const Query& query_;
    const Elements make_;
    const qint64 id_;
    const Paging paging_;
};

struct PageRoute {
    const char* path;
    const char* type;
    Sections (Page::*build)() const;
};

constexpr char kSignedPath[] = "mobi.s";
// The size has to match the rows: with a larger one the spare entries would hold null pointers,
// which the registration loop would then use.
constexpr std::array<PageRoute, 13> kRoutes = {{
    {kSignedPath, "recommend", &Page::home},
    {kSignedPath, "recommend_new", &Page::news},
    {kSignedPath, "musiclib", &Page::library},
    {kSignedPath, "sub_list", &Page::contents},
    {kSignedPath, "music_list", &Page::songs},
    {kSignedPath, "album_list", &Page::artistAlbums},
    {kSignedPath, "get_traverse_tjgd", &Page::allLists},
    {kSignedPath, "get_qz_data", &Page::zone},
    {kSignedPath, "get_more_songlist", &Page::category},
    {"mgxh.s", "recommend_mcgxh", &Page::personalHome},
    {"mgxh.s", "rcm_keyword_playlist", &Page::personal},
    {"mobicase/taglist.jsp", "hot_taglist", &Page::moreLists},
    {"mobicase/taglist.jsp", "taglist", &Page::category},
}};

} // namespace

void addCataloguePages(Service& service)
{
    for (const PageRoute& route : kRoutes) {
        // The row is copied into the handler. The temporary Page lives until the end of the
        // statement that builds the sections, which are returned by value.
        service.router.add(route.path, "type", route.type, [route](const Request& request) {
            const Sections sections = (Page(request).*route.build)();
            if (request.path != kSignedPath)
                return Reply::bytes(toXml(sections), "text/xml; charset=utf-8");
            return Reply::bytes(sections.isEmpty() ? wire::kNoContent : wire::signedFrame(toXml(sections)));
        });
    }
}

} // namespace devservice
