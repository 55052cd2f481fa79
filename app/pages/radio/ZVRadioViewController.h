#pragma once

#include "app/pages/tabs/CategoryPage.h"
#include "platform/Shared.h"

/// The radio stations by category. A station plays where it is; it has no page of its own.
class ZVRadioViewController : public CategoryPage {
    Q_OBJECT

public:
    static ZVRadioViewController& shareView() { return zv::shared<ZVRadioViewController>(); }
    ZVRadioViewController();
};
