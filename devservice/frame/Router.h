#pragma once

#include "devservice/frame/Reply.h"
#include "devservice/frame/Request.h"

#include <functional>
#include <vector>

namespace devservice {

/// Finds the handler of a request. Routes are added before the server starts; handlers then run on its threads,
/// several at once, for GET and POST alike.
class Router {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Routes a path, written without its leading slash. A path that ends in a slash takes everything below it.
    void add(const QString& path, Handler handler);
    /// Routes the requests for a path whose query has `key` = `value`, as in "mobi.s" with type=lyric.
    void add(const QString& path, const QString& key, const QString& value, Handler handler);

    /// The answer of the first route that fits, or 404.
    [[nodiscard]] Reply answer(const Request& request) const;

private:
    struct Route {
        QString path;
        QString key;
        QString value;
        Handler handler;
    };
    std::vector<Route> routes_;
};

} // namespace devservice
