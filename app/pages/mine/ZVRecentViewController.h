/*
 * Declares the shared page of recently played songs, which keeps its clear button so that load()
 * can switch it.
 */
#pragma once

#include "app/pages/mine/MySongsPage.h"
#include "platform/Shared.h"

/// The recently played songs, newest first.
class ZVRecentViewController : public MySongsPage {
public:
    static ZVRecentViewController& shareView() { return zv::shared<ZVRecentViewController>(); }
    ZVRecentViewController();

protected:
    void load() override;

private:
    ZVButtonCell* const btnClear_;
};
