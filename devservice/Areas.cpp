/*
 * Hands one service to the set-up function of each area in turn, so that all areas share its
 * router and store. Accounts, for one, seeds its demo users in the store during this call.
 */
#include "devservice/Areas.h"

#include "devservice/accounts/Accounts.h"
#include "devservice/basics/Basics.h"
#include "devservice/catalogue/CatalogueArea.h"
#include "devservice/frame/Control.h"
#include "devservice/pay/Pay.h"
#include "devservice/playlists/Playlists.h"
#include "devservice/site/Site.h"

namespace devservice {

void addAreas(Service& service)
{
    addControl(service);
    addBasics(service);
    addCataloguePages(service);
    addDetails(service);
    addSearch(service);
    addRadio(service);
    addSongs(service);
    addPictures(service);
    addAccounts(service);
    addPlaylists(service);
    addPay(service);
    addSite(service);
}

} // namespace devservice
