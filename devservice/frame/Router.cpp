/*
 * Tries the routes in the order they were added, so a narrow route has to be added before a wider
 * one that also fits.
 */
#include "devservice/frame/Router.h"

namespace devservice {

void Router::add(const QString& path, Handler handler)
{
    // Query stores no empty key, so looking one up gives empty text, which equals this empty value
    // for every request.
    add(path, {}, {}, std::move(handler));
}

void Router::add(const QString& path, const QString& key, const QString& value, Handler handler)
{
    routes_.push_back({path, key, value, std::move(handler)});
}

Reply Router::answer(const Request& request) const
{
    for (const Route& route : routes_) {
        const bool pathFits =
            route.path.endsWith('/') ? request.path.startsWith(route.path) : request.path == route.path;
        if (pathFits && request.query.text(route.key) == route.value)
            return route.handler(request);
    }
    return Reply::notFound();
}

} // namespace devservice
