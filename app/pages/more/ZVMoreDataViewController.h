#pragma once

#include "app/pages/base/ZVViewController.h"
#include "app/pages/tiles/TileGrid.h"
#include "platform/Latest.h"

struct MusicLibLoadPara;

/// Everything behind a section's "more" button. A special zone has sections of its own, each with its own button.
class ZVMoreDataViewController : public ZVViewController {
    Q_OBJECT

public:
    explicit ZVMoreDataViewController(SectionItemInfo section);

private:
    void load() override;
    [[nodiscard]] bool isZhuanQu() const { return zvObject_.moretype == u"qz"; }
    [[nodiscard]] MusicLibLoadPara request() const;
    /// False when nothing of the reply is to be seen.
    bool showSections(const SectionItemList& reply);
    [[nodiscard]] zv::TileSection tilesOf(const SectionItemInfo& section) const;

    const SectionItemInfo zvObject_;
    zv::TileGrid& grid_;
    zv::Latest loads_;
};
