#pragma once

#include "server/http/Message.h"

#include <functional>
#include <memory>
#include <thread>

namespace vevizir::server {

// Listens from its construction to its destruction and hands each GET and POST to the handler, on one of its threads.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    HttpServer(const std::string& host, int port, Handler handler);
    ~HttpServer();

    int port() const { return _port; }

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    int _port;
    std::thread _thread;
};

} // namespace vevizir::server
