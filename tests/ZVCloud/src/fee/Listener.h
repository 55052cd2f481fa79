#pragma once

#include "fee/ZVMusicFeeNetDataSource.h"
#include "fee/ZVMusicFeeUserManager.h"
#include "tests/support/Inbox.h"
#include "tests/support/SignIn.h"

namespace test {

/// The bought-or-fee query, for whoever is signed in.
inline ZVMFNetDS_querySongIsboughtOrfeeResult askAbout(const QList<qint64>& ids)
{
    Inbox<ZVMFNetDS_querySongIsboughtOrfeeResult> inbox;
    const CUserInfoManager& user = CUserInfoManager::Instance();
    ZVMusicFeeNetDataSource::shareIns().startQueryMusicsIsBoughtOrFee(inbox.callback(), user.GetUserId(),
                                                                      user.GetSessionId(), ids);
    return inbox.next();
}

/// Signs a demo account in and waits for its memberships.
inline void signInWithRights(const DevService& service, const devservice::DemoAccount& account = kDemoAccount)
{
    signIn(service, account);
    ASSERT_TRUE(
        waitUntil([] { return ZVMusicFeeUserManager::shareMgr().musicPackageInfo().state != RightState::None; }));
}

} // namespace test
