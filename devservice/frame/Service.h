#pragma once

#include "devservice/frame/Faults.h"
#include "devservice/frame/Outbox.h"
#include "devservice/frame/Router.h"
#include "devservice/frame/Store.h"

namespace devservice {

/// What every area of the service is given. It outlives all handlers, so they may keep references into it.
struct Service {
    Service(const QString& dataFolder, QString cache) : store(dataFolder), cacheFolder(std::move(cache)) {}

    Router router;
    Store store;
    Outbox outbox;
    Faults faults;
    Journal requests;
    Journal statistics;
    /// For what is costly to make and may be deleted at any time. Several services may share it.
    const QString cacheFolder;
};

} // namespace devservice
