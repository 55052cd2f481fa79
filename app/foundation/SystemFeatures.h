#pragma once

#include <QtGlobal>

/// Compares major * 10000 + minor * 100 + patch of the running system with `version`.
[[nodiscard]] bool isSystemVersionAtLeast(qint64 version);

/// No desktop that this client runs on has one, but the user default "TouchBarAvailable" puts one on the screen.
[[nodiscard]] bool isTouchBarAvailable();
