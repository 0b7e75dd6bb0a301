#include "server/http/Connections.h"

#include <sys/socket.h>

namespace vevizir::server {

using Clock = std::chrono::steady_clock;

Connections::Connections(ConnectionLimits limits)
    : _limits(limits), _watch([this](const std::stop_token& stop) { watchDeadlines(stop); }) {}

Connections::~Connections() = default;

Connections::Connection& Connections::opened(int socket) {
    const std::scoped_lock lock(_lock);
    Connection& connection = _open.insert_or_assign(socket, Connection{socket, Clock::now()}).first->second;
    // The newcomer waits too, so there is always one to close; it is itself when all the others are being served.
    if (_open.size() - _closing > _limits.openConnections) close(*longestWaiting());
    ++_changes;
    _changed.notify_all();
    return connection;
}

void Connections::received(Connection& connection) {
    const std::scoped_lock lock(_lock);
    connection.served = true;
}

void Connections::answered(Connection& connection) {
    const std::scoped_lock lock(_lock);
    connection.served = false;
    connection.waitingSince = Clock::now();
    ++_changes;
    _changed.notify_all();
}

void Connections::closed(Connection& connection) {
    const std::scoped_lock lock(_lock);
    if (connection.closing) --_closing;
    _open.erase(connection.socket);
}

void Connections::close(Connection& connection) {
    shutdown(connection.socket, SHUT_RDWR);
    connection.closing = true;
    ++_closing;
}

Connections::Connection* Connections::longestWaiting() {
    Connection* longest = nullptr;
    for (auto& [socket, connection] : _open) {
        if (connection.served || connection.closing) continue;
        if (!longest || connection.waitingSince < longest->waitingSince) longest = &connection;
    }
    return longest;
}

void Connections::watchDeadlines(const std::stop_token& stop) {
    std::unique_lock lock(_lock);
    while (!stop.stop_requested()) {
        const std::size_t seen = _changes;
        const auto changed = [&] { return _changes != seen; };
        Connection* first = longestWaiting();
        if (!first) {
            _changed.wait(lock, stop, changed);
        } else if (const auto deadline = first->waitingSince + _limits.requestDeadline; Clock::now() < deadline) {
            _changed.wait_until(lock, stop, deadline, changed);
        } else {
            close(*first);
        }
    }
}

} // namespace vevizir::server
