/*
 * Builds the shared demo catalogue on first use and offers a few selections from it.
 */
#include "devservice/demo/Catalogue.h"

#include "devservice/demo/Collections.h"
#include "devservice/demo/Discography.h"

namespace devservice {

const Group* Catalogue::listCategory(qint64 id) const
{
    const auto category = std::ranges::find(listCategories, id, &Group::id);
    return category == listCategories.end() ? nullptr : &*category;
}

Ids Catalogue::allMusic() const
{
    return musicBy([](const Artist&) { return true; });
}

Ids Catalogue::onlyFree(Ids songIds) const
{
    // The ids arrive by value, so the caller's list stays untouched.
    songIds.removeIf([this](qint64 id) { return !songs[id].isFree(); });
    return songIds;
}

const Catalogue& demoCatalogue()
{
    // C++ runs this initialiser once, even with several threads calling.
    static const Catalogue kCatalogue = [] {
        Catalogue catalogue;
        addDiscography(catalogue);
        addCollections(catalogue);
        return catalogue;
    }();
    return kCatalogue;
}

} // namespace devservice
