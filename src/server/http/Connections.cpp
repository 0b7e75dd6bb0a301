#include "server/http/Connections.h"

#include <sys/socket.h>

namespace vevizir::server {

using Clock = Connections::Clock;

Connections::Connections(ConnectionLimits limits)
    : _limits(limits), _watch([this](const std::stop_token& stop) { watchDeadlines(stop); }) {}

Connections::~Connections() = default;

Connections::Connection& Connections::opened(int socket) {
    const std::scoped_lock lock(_lock);
    Connection& connection =
        _open.insert_or_assign(socket, Connection{socket, Clock::now() + _limits.requestDeadline}).first->second;
    if (_open.size() - _closing > _limits.openConnections) {
        // The newcomer itself only when every other is being handled.
        Connection* nearest = nearestDeadline(&connection);
        close(nearest && nearest->deadline != Clock::time_point::max() ? *nearest : connection);
    }
    wakeBefore(connection.deadline);
    return connection;
}

void Connections::received(Connection& connection) {
    setDeadline(connection, Clock::time_point::max(), false);
}

void Connections::sending(Connection& connection, std::uint64_t bytes) {
    const double rate = static_cast<double>(std::max<std::uint64_t>(_limits.leastAnswerRate, 1));
    const auto taking = std::chrono::duration<double>(static_cast<double>(bytes) / rate);
    setDeadline(connection, Clock::now() + _limits.requestDeadline + std::chrono::ceil<Clock::duration>(taking), true);
}

void Connections::answered(Connection& connection) {
    setDeadline(connection, Clock::now() + _limits.requestDeadline, false);
}

void Connections::closed(Connection& connection) {
    const std::scoped_lock lock(_lock);
    if (connection.closing) --_closing;
    _open.erase(connection.socket);
}

void Connections::setDeadline(Connection& connection, Clock::time_point deadline, bool sending) {
    const std::scoped_lock lock(_lock);
    connection.deadline = deadline;
    connection.sending = sending;
    wakeBefore(deadline);
}

// A later deadline than the one that the watch waits for needs no waking: it finds the change when it wakes.
void Connections::wakeBefore(Clock::time_point deadline) {
    if (deadline >= _watchedDeadline) return;
    ++_changes;
    _changed.notify_all();
}

void Connections::close(Connection& connection) {
    // The rest of an answer is of no use, and would keep the system holding megabytes for a client that does not
    // take them: the connection is reset at its closing.
    if (connection.sending) {
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection.socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    shutdown(connection.socket, SHUT_RDWR);
    connection.closing = true;
    ++_closing;
}

// Of those that are not being closed. One that is being handled comes last, as it has no deadline.
Connections::Connection* Connections::nearestDeadline(const Connection* except) {
    Connection* nearest = nullptr;
    for (auto& [socket, connection] : _open) {
        if (connection.closing || &connection == except) continue;
        if (!nearest || connection.deadline < nearest->deadline) nearest = &connection;
    }
    return nearest;
}

void Connections::watchDeadlines(const std::stop_token& stop) {
    std::unique_lock lock(_lock);
    while (!stop.stop_requested()) {
        const std::size_t seen = _changes;
        const auto changed = [&] { return _changes != seen; };
        Connection* first = nearestDeadline();
        _watchedDeadline = first ? first->deadline : Clock::time_point::max(); // a copy, as the connection may go
        if (_watchedDeadline == Clock::time_point::max()) {
            _changed.wait(lock, stop, changed);
        } else if (Clock::now() < _watchedDeadline) {
            _changed.wait_until(lock, stop, _watchedDeadline, changed);
        } else {
            close(*first);
        }
    }
}

} // namespace vevizir::server
