#pragma once

#include "devservice/frame/Service.h"

#include <memory>

namespace devservice {

/// The HTTP server on loopback. It records each request, has the router answer it, and applies ranges and faults.
class Server {
public:
    explicit Server(Service& service);
    ~Server();

    /// Takes the port, or a free one for 0, and answers which; nothing when it is in use.
    [[nodiscard]] std::optional<int> listen(int port);
    /// Serves for as long as the process lives.
    void run();

private:
    class Http;
    std::unique_ptr<Http> http_;
};

} // namespace devservice
