#include "server/http/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

namespace vevizir::server {
namespace {

constexpr std::string_view COOKIE_PREFIX = "vevizir_session=";
constexpr std::size_t LARGEST_BODY = 64 * 1024;
constexpr std::size_t WORKERS = 4;
constexpr time_t SILENT_CLIENT_SECONDS = 1;

std::string sessionCookie(const httplib::Request& request) {
    std::istringstream cookies(request.get_header_value("Cookie"));
    for (std::string cookie; std::getline(cookies >> std::ws, cookie, ';');) {
        if (cookie.starts_with(COOKIE_PREFIX)) return cookie.substr(COOKIE_PREFIX.size());
    }
    return {};
}

Response answer(const HttpServer::Handler& handler, const httplib::Request& request) {
    try {
        return handler({.method = request.method,
                        .path = request.path,
                        .parameters = {request.params.begin(), request.params.end()},
                        .session = sessionCookie(request),
                        .host = fmt::format("{}:{}", request.local_addr, request.local_port)});
    } catch (const std::exception& failure) {
        spdlog::error("The server failed at {}: {}", request.path, failure.what());
        return {.status = 500, .contentType = "text/plain", .body = "The server failed\n"};
    }
}

} // namespace

class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(HttpServer::Handler handler) {
        new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
        set_address_family(AF_INET);
        set_tcp_nodelay(true);
        set_payload_max_length(LARGEST_BODY);
        // One request a connection: an idle one would hold a worker, and the server could not stop until it timed out.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(SILENT_CLIENT_SECONDS);
        // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& out) {
            Response response = answer(handler, request);
            out.status = response.status;
            out.body = std::move(response.body);
            out.set_header("Content-Type", response.contentType);
            if (!response.session.empty())
                out.set_header("Set-Cookie",
                               fmt::format("{}{}; Path=/; HttpOnly; SameSite=Strict", COOKIE_PREFIX, response.session));
        };
        Get(".*", serve);
        Post(".*", serve);
    }

    int open(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        // The library queues five connections; the sixth of a burst of picture requests would wait a second.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

HttpServer::HttpServer(const std::string& host, int port, Handler handler)
    : _listener(std::make_unique<Listener>(std::move(handler))), _port(_listener->open(host, port)),
      _thread([this] { _listener->listen_after_bind(); }) {
    // A stop that came before this would be ignored.
    while (!_listener->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    _listener->stop();
    _thread.join();
}

} // namespace vevizir::server
