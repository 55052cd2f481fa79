#pragma once

#include "app/pages/mine/MySongsPage.h"
#include "platform/Latest.h"
#include "platform/Shared.h"

class MembershipCards;
struct ZVMFNetDS_querySongIsboughtOrfeeResult;

/// The current user's memberships and bought songs. Both are asked for each time the page appears.
class ZVPersonalViewController : public MySongsPage {
public:
    static ZVPersonalViewController& shareView() { return zv::shared<ZVPersonalViewController>(); }
    ZVPersonalViewController();

protected:
    void load() override;
    void viewWillDisappear() override { invalidate(); }

private:
    void showPurchases(const ZVMFNetDS_querySongIsboughtOrfeeResult& result);

    MembershipCards* const memberships_;
    /// Whose purchases the rows are.
    qint64 userId_ = 0;
    zv::Latest queries_;
};
