/*
 * Gives the demo account its first lists, then registers the two groups of playlist routes.
 * Seeding depends on the count of lists ever made, so lists that were deleted later do not come
 * back.
 */
#include "devservice/playlists/Playlists.h"

#include "devservice/Dice.h"
#include "devservice/accounts/DemoAccounts.h"
#include "devservice/demo/Catalogue.h"
#include "devservice/playlists/CloudLists.h"
#include "devservice/playlists/DemoLists.h"

namespace devservice {
namespace {

void seed(Store& store, CloudLists& all)
{
    const Catalogue& catalogue = demoCatalogue();
    Ids songs = catalogue.onlyFree(catalogue.allMusic());
    songs.removeIf([&](qint64 id) { return catalogue.songs[id].albumId == landmark::kSamplerAlbum; });

    Dice dice(all.uid);
    // At least 24 songs must remain for first(). Each list draws from the full set, so lists may
    // share songs.
    all.add(kFavouriteList, "我喜欢听", dice.shuffled(songs).first(demoLists::kLikedSongs));
    for (const auto& [name, count] : demoLists::kOwn)
        all.add(kCustomList, name, dice.shuffled(songs).first(count));
    store.update(kCollections, [&](QJsonObject& collections) {
        collections[QString::number(all.uid)] = idText({demoLists::kCollected.begin(), demoLists::kCollected.end()});
    });
}

} // namespace

void addPlaylists(Service& service)
{
    CloudLists::change(service.store, kDemoAccount.uid, [&](CloudLists& all) {
        if (all.made == 0)
            seed(service.store, all);
    });
    addSynchronisation(service);
    addSongSheets(service);
}

} // namespace devservice
