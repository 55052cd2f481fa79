#pragma once

#include "tests/app/pages/CataloguePageTest.h"

/// For a page that the test makes itself, and whose requests for other pages it wants to see.
template <class Page>
class OwnedPageTest : public CataloguePageTest {
protected:
    template <class... Arguments>
    void open(Arguments... arguments)
    {
        own.emplace(arguments...);
        QObject::connect(&*own, &ZVViewController::detailRequested,
                         [this](const DetailTarget& target) { opened.push_back(target); });
        show(*own);
    }

    const std::vector<zv::TileSection>& sections() { return own->collectionView()->sections(); }

    std::optional<Page> own;
    std::vector<DetailTarget> opened;
};
