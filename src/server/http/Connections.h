#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace vevizir::server {

// How long a client may take, and how many may be connected at once.
struct ConnectionLimits {
    // From the moment that a connection is ready for a request to having all of it, head and body. A connection that
    // asks nothing in that time is closed too, as other servers close an idle one after some seconds.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(5);
    // When one more connects, the connection that has waited longest for its next request is closed.
    std::size_t openConnections = 512;
};

// Keeps the open connections of a server to the limits, so that no client can hold up another by being idle or slow.
// A connection waits for its request, and is then served until its answer has been sent; only a waiting one is ever
// closed. It is closed by shutting its socket down, which the server sees as the client's leaving. Safe on any thread.
class Connections {
public:
    struct Connection {
        int socket;
        std::chrono::steady_clock::time_point waitingSince;
        bool served = false;
        bool closing = false;
    };

    explicit Connections(ConnectionLimits limits);
    Connections(const Connections&) = delete;
    ~Connections();

    // A new connection, which waits for its first request. It stands until `closed`.
    Connection& opened(int socket);
    // The whole request has arrived.
    void received(Connection& connection);
    // The answer has been sent, or the request has been given up.
    void answered(Connection& connection);
    // Before its socket is closed.
    void closed(Connection& connection);

private:
    void close(Connection& connection);
    Connection* longestWaiting();
    void watchDeadlines(const std::stop_token& stop);

    const ConnectionLimits _limits;
    std::mutex _lock;
    std::condition_variable_any _changed;
    std::map<int, Connection> _open; // by socket
    std::size_t _closing = 0;        // of the open ones
    std::size_t _changes = 0;        // wakes the watch
    std::jthread _watch;
};

} // namespace vevizir::server
