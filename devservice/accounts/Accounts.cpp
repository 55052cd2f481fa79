/*
 * Puts the demo accounts into the store, then registers the account routes and two control routes
 * that let a test end an account's sessions or delete it. Everything works on the one store of the
 * service.
 */
#include "devservice/accounts/Accounts.h"

#include "devservice/accounts/AccountBook.h"
#include "devservice/accounts/DemoAccounts.h"
#include "devservice/frame/Control.h"

namespace devservice {
namespace {

void seed(const AccountBook& accounts, const DemoAccount& demo)
{
    // An account that is already there keeps what was changed since, such as its password. One
    // that was deleted is made again at the next start.
    if (!accounts.find(demo.uid)) {
        Account account{.uid = demo.uid,
                        .name = demo.name,
                        .nick = demo.nick,
                        .phone = demo.phone,
                        .vipLevel = demo.vipLevel,
                        .playCount = demo.playCount};
        account.setPassword(demo.password);
        accounts.add(account);
    }
    announce(QString("demo account: %1, password %2").arg(demo.name, demo.password));
}

} // namespace

void addAccounts(Service& service)
{
    const AccountBook accounts(service.store);
    seed(accounts, kDemoAccount);
    seed(accounts, kMemberAccount);

    addSignIn(service);
    addRegistration(service);
    addProviders(service);
    addAccountPages(service);

    // Afterwards callerOf finds nobody for the old session numbers, though the account itself
    // stays. The handler's copy of the book points to the service's store, which must outlive it.
    service.router.add(kControlPath + QString("accounts/end-sessions"), [accounts](const Request& request) {
        accounts.change(request.query.number("uid"), [](Account& account) { account.sessions.clear(); });
        return Reply::text("ok");
    });
    service.router.add(kControlPath + QString("accounts/delete"), [accounts](const Request& request) {
        accounts.remove(request.query.number("uid"));
        return Reply::text("ok");
    });
}

} // namespace devservice
