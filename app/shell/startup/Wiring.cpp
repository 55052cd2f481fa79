#include "app/shell/startup/Wiring.h"

namespace zv {

void connectRooms() {}

} // namespace zv
