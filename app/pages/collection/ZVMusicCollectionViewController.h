#pragma once

#include "app/pages/base/ZVViewController.h"
#include "platform/Latest.h"

/// Everything that one node of the catalogue holds, as a grid under the node's title.
class ZVMusicCollectionViewController : public ZVViewController {
    Q_OBJECT

public:
    explicit ZVMusicCollectionViewController(OnlineItemPtr node);

private:
    void load() override;

    const OnlineItemPtr zvObject_;
    zv::TileGrid& grid_;
    zv::Latest loads_;
};
