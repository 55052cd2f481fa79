#include "platform/Log.h"

namespace zv {

Q_LOGGING_CATEGORY(trace, "zeva", QtInfoMsg)

} // namespace zv
