#pragma once

#include "app/pages/tabs/CategoryPage.h"
#include "platform/Shared.h"

/// The artists by category. Only the first category, the hot one, has pages.
class ZVArtistListViewController : public CategoryPage {
    Q_OBJECT

public:
    static ZVArtistListViewController& shareView() { return zv::shared<ZVArtistListViewController>(); }
    ZVArtistListViewController();
};
