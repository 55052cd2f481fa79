#pragma once

namespace zv {

/// From now on SIGTERM, SIGINT and SIGHUP end the event loop, so that the program saves its state as at any quit.
void quitOnTerminationSignals();

} // namespace zv
