/*
 * Sets up a CategoryPage with the radio root node, its request values and its tab strip; nothing
 * is overridden here, so loading and display are left to the base class.
 */
#include "app/pages/radio/ZVRadioViewController.h"

namespace {
constexpr qint64 kRadioNode = 87235;
}

ZVRadioViewController::ZVRadioViewController()
    : CategoryPage({.displayType = "Radio",
                    .root = {.type = CatalogueKind::SubList,
                             .persistentId = kRadioNode,
                             .digest = "32",
                             .libPath = "电台",
                             .kset = "mobile"},
                    .strip = ZVTabView::TabType::RadioCategories})
{
    setObjectName("radioPage");
    setAccessibleName("电台");
}
