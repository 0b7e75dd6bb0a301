#include "server/http/Connections.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace vevizir::server {
namespace {

// In bytes, the most of its answers that the system keeps for a connection before it can send them. A client that
// reads is sent more as soon as it has taken some, at full speed; hundreds that do not would otherwise make the
// system hold megabytes each.
constexpr int UNSENT_BYTES = 128 * 1024;

// Bytes that the socket holds and has not been able to send: its client has stopped taking them.
int unsentBytes(int socket) {
    int unsent = 0;
    return ioctl(socket, SIOCOUTQNSD, &unsent) == 0 ? unsent : 0;
}

// Whether the client has shut its side of the connection, and nothing that it sent is left to read.
bool shutByClient(int socket) {
    char byte = 0;
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

} // namespace

using Clock = Connections::Clock;

Connections::Connections(ConnectionLimits limits)
    : _limits(limits), _watch([this](const std::stop_token& stop) { watchDeadlines(stop); }) {}

Connections::~Connections() = default;

Connections::Connection& Connections::opened(int socket) {
    setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &UNSENT_BYTES, sizeof UNSENT_BYTES);
    const std::scoped_lock lock(_lock);
    Connection& connection =
        _open.insert_or_assign(socket, Connection{socket, Clock::now() + _limits.requestDeadline}).first->second;
    if (_open.size() - _leaving > _limits.openConnections) makeRoom(connection);
    wakeBefore(connection.deadline);
    return connection;
}

std::size_t Connections::received(Connection& connection) {
    setDeadline(connection, Clock::time_point::max());
    const std::scoped_lock lock(_lock);
    return connection.answers;
}

bool Connections::ending(Connection& connection) {
    const std::scoped_lock lock(_lock);
    return connection.ending;
}

void Connections::sending(Connection& connection, std::uint64_t bytes) {
    const double rate = static_cast<double>(std::max<std::uint64_t>(_limits.leastAnswerRate, 1));
    const auto taking = std::chrono::duration<double>(static_cast<double>(bytes) / rate);
    setDeadline(connection, Clock::now() + _limits.requestDeadline + std::chrono::ceil<Clock::duration>(taking));
}

void Connections::answered(Connection& connection, bool whole, bool last) {
    setDeadline(connection, Clock::now() + _limits.requestDeadline);
    const std::scoped_lock lock(_lock);
    ++connection.answers;
    connection.answeredWhole = whole;
    connection.endsWhole = whole && last;
}

void Connections::closed(Connection& connection) {
    // What a client has not let be sent is of no use once its connection is closed, whoever closes it, and the system
    // would hold it for minutes, trying to deliver it: the connection is reset, which drops it. Not after a whole
    // last answer, which its client may still be taking: one that it asked to end with, or after which it has shut
    // its side, as some clients do once they have sent their request. (A connection that the server closes itself
    // looks shut too, but is closed for being idle, slow or in the way of a newcomer.)
    const std::scoped_lock lock(_lock);
    const bool shut = !connection.closing && shutByClient(connection.socket);
    if (!(connection.endsWhole || (connection.answeredWhole && shut)) && unsentBytes(connection.socket) > 0) {
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection.socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    if (connection.ending || connection.closing) --_leaving;
    _open.erase(connection.socket);
}

void Connections::setDeadline(Connection& connection, Clock::time_point deadline) {
    const std::scoped_lock lock(_lock);
    connection.deadline = deadline;
    connection.since = Clock::now();
    wakeBefore(deadline);
}

// A later deadline than the one that the watch waits for needs no waking: it finds the change when it wakes.
void Connections::wakeBefore(Clock::time_point deadline) {
    if (deadline >= _watchedDeadline) return;
    ++_changes;
    _changed.notify_all();
}

// Of the others that are not leaving already, the one nearest its deadline is closed, unless it has just begun to
// wait and another is being handled: then the one answered most ends with its answer, and the newcomer is let in
// meanwhile, as a client that keeps requests waiting has had its turns. The newcomer itself only when every other is
// leaving.
void Connections::makeRoom(Connection& newcomer) {
    const Clock::time_point settled = Clock::now() - _limits.settling;
    Connection* nearest = nullptr;
    Connection* nearestSettled = nullptr;
    Connection* answeredMost = nullptr;
    for (auto& [socket, connection] : _open) {
        if (connection.closing || connection.ending || &connection == &newcomer) continue;
        if (connection.deadline == Clock::time_point::max()) {
            if (!answeredMost || connection.answers > answeredMost->answers) answeredMost = &connection;
            continue;
        }
        const auto nearer = [&](const Connection* best) { return !best || connection.deadline < best->deadline; };
        if (nearer(nearest)) nearest = &connection;
        if (connection.since <= settled && nearer(nearestSettled)) nearestSettled = &connection;
    }
    if (nearestSettled) return close(*nearestSettled);
    if (answeredMost) {
        answeredMost->ending = true;
        ++_leaving;
        return;
    }
    close(nearest ? *nearest : newcomer);
}

void Connections::close(Connection& connection) {
    shutdown(connection.socket, SHUT_RDWR);
    if (!connection.ending) ++_leaving;
    connection.closing = true;
}

// Of those that are not being closed. One that is being handled comes last, as it has no deadline.
Connections::Connection* Connections::nearestDeadline() {
    Connection* nearest = nullptr;
    for (auto& [socket, connection] : _open) {
        if (connection.closing) continue;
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
