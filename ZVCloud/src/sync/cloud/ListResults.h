#pragma once

#include "sync/cloud/SyncProtocol.h"

namespace zvsync {

class CSynPlaylistManager;

/// Takes the server's answer for one list into the model, whose lock the caller holds.
///
/// A list's version and op move last, and only when the server has accepted what was sent and its content has been
/// stored here. After anything else the next synchronisation sends the list again.
void applyListResult(CSynPlaylistManager& model, CSyncListResult result);

} // namespace zvsync
