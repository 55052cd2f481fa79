#pragma once

#include "catalogue/items/OnlineItemInfo.h"
#include "catalogue/items/SectionItemInfo.h"

#include <variant>

/// The signed-in listener's page of membership and purchases.
struct PersonalCenter {};

/// What a page can ask the main window to open: a catalogue item, all of a section, or the personal page.
using DetailTarget = std::variant<OnlineItemPtr, SectionItemInfo, PersonalCenter>;
