#pragma once

#include "app/playback/PlayMode.h"

#include <QString>

/// What the collection and radio feeders have in common.
namespace zv::feeding {

/// Silences the player, and gives a feeder of this type an empty list to fill.
void takeOverQueue(PlayListType type);

/// Whether so few songs are left that the next ones should be fetched.
[[nodiscard]] bool isNearEnd();

void showRefusal(const QString& message);

} // namespace zv::feeding
