#pragma once

#include "app/pages/base/ZVViewController.h"
#include "platform/Latest.h"
#include "platform/Shared.h"

/// All charts of the service: the main ones as wide tiles, then the others in titled sections.
class ZVRankListViewController : public ZVViewController {
    Q_OBJECT

public:
    static ZVRankListViewController& shareView() { return zv::shared<ZVRankListViewController>(); }
    ZVRankListViewController();

protected:
    void load() override;

private:
    void showBoards(const SectionItemList& boards);

    zv::TileGrid& grid_;
    zv::Latest loads_;
};
