#pragma once

#include "server/http/Connections.h"
#include "server/http/Message.h"

#include <functional>
#include <memory>

namespace vevizir::server {

// Listens from its construction to its destruction and hands each GET and POST to the handler, on one of a few
// workers. One thread waits on every connection at once, so a connection holds a worker only while its request is
// being handled, never while it is idle or still arriving.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    // Throws std::runtime_error when it cannot listen there. Port 0 takes a free one.
    HttpServer(const std::string& host, int port, Handler handler, ConnectionLimits limits = {});
    ~HttpServer();

    int port() const { return _port; }

private:
    class Daemon;

    std::unique_ptr<Daemon> _daemon;
    int _port;
};

} // namespace vevizir::server
