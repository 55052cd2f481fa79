#pragma once

namespace zv {

/// Gives each lower room what it needs from a higher one. Every such link of the program is made here.
void connectRooms();

} // namespace zv
