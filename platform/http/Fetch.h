#pragma once

#include "platform/Callback.h"
#include "platform/http/Transport.h"

namespace zv::http {

/// Sends the request and hands the whole reply to `done` on the main thread:
/// `fetch({.url = address}, {this, [this](const Reply& reply) { ... }})`.
Transfer fetch(Request request, Callback<Reply> done);

/// The same, but `done` runs on the transport's thread, so it should only pass the reply on to a queue.
/// `progress` hears the bytes received or, for an upload, sent.
Transfer fetchThen(Request request, std::function<void(Reply)> done,
                   std::function<void(qint64 completed, qint64 total)> progress = {});

/// Waits for the whole reply. For worker threads and tests; never call it from a Listener.
[[nodiscard]] Reply fetchAndWait(Request request);

} // namespace zv::http
