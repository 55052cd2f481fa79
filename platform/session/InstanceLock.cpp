#include "platform/session/InstanceLock.h"

#include "platform/Files.h"

#include <sys/file.h>

namespace zv {

// A lock file that cannot be made is no reason not to start.
InstanceLock::InstanceLock()
    : file_(runtimeFolder() + "/zeva-music.lock"),
      isTaken_(file_.open(QIODevice::WriteOnly) && flock(file_.handle(), LOCK_EX | LOCK_NB) != 0 &&
               errno == EWOULDBLOCK)
{}

} // namespace zv
