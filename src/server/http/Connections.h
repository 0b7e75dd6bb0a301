#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace vevizir::server {

// How long a client may take, and how many may be connected at once.
struct ConnectionLimits {
    // From the moment that a connection is ready for a request to having all of it, head and body. A connection that
    // asks nothing in that time is closed too, as other servers close an idle one after some seconds.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(5);
    // In bytes a second, the least rate at which a client must take an answer: from the moment it is ready, the client
    // has the request deadline and then the answer's size at this rate to have all of it. Low, so that only a client
    // that barely reads is cut.
    std::uint64_t leastAnswerRate = 8 * 1024;
    // When one more connects, the connection nearest its deadline, whatever it waits for, is closed; or, when every
    // other has only just begun to wait or is being handled, the one answered most ends with its answer.
    std::size_t openConnections = 512;
    // For this long after a connection begins to wait, for a request or for its client to take an answer, it is
    // closed to make room only when no other can end with its answer instead: clients that keep requests waiting,
    // and connect again as soon as they are closed, would otherwise push out each newcomer as soon as it came.
    std::chrono::milliseconds settling = std::chrono::seconds(1);
};

// Keeps the open connections of a server to the limits, so that no client can hold up another by being idle or slow,
// in asking or in taking its answers. Each connection has a deadline for its next step: its request's arriving whole,
// or its answer's having gone. One past it is closed, and so is the one nearest it when too many are open, which is
// the one that has waited longest for its request or been slowest to take its answer. A connection whose request is
// being handled has no deadline until its answer is ready, and is not closed, since its client would not learn what
// became of the request; when every other has either just begun to wait or is being handled, the one that has been
// answered most ends after its answer instead, so that busy clients cannot keep a newcomer out. Never the newcomer
// while another is open that is not already leaving. A connection is closed by shutting its socket down, which the
// server sees as the client's leaving. Safe on any thread.
class Connections {
public:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        int socket;
        Clock::time_point deadline;
        Clock::time_point since = Clock::now(); // its deadline was set
        std::size_t answers = 0;                // that it has been sent, or given up
        bool ending = false;                    // after the answer to the request being handled
        bool closing = false;
        bool answeredWhole = false; // its last answer went whole, which the system may still be delivering
        bool endsWhole = false;     // and it ends with that answer
    };

    explicit Connections(ConnectionLimits limits);
    Connections(const Connections&) = delete;
    ~Connections();

    // A new connection, which waits for its first request. It stands until `closed`.
    Connection& opened(int socket);
    // The whole request has arrived, and is being handled. Returns how many answers the connection has had before,
    // which puts the request behind those of connections answered less.
    std::size_t received(Connection& connection);
    // Whether the connection is to end with the answer to the request being handled.
    bool ending(Connection& connection);
    // Its answer, of this many bytes, is ready and begins to go.
    void sending(Connection& connection, std::uint64_t bytes);
    // The answer has been sent, or the request has been given up. `whole`: it went whole; `last`: the connection ends
    // with it.
    void answered(Connection& connection, bool whole, bool last);
    // Before its socket is closed.
    void closed(Connection& connection);

private:
    void setDeadline(Connection& connection, Clock::time_point deadline);
    void wakeBefore(Clock::time_point deadline);
    void makeRoom(Connection& newcomer);
    void close(Connection& connection);
    Connection* nearestDeadline();
    void watchDeadlines(const std::stop_token& stop);

    const ConnectionLimits _limits;
    std::mutex _lock;
    std::condition_variable_any _changed;
    std::map<int, Connection> _open;                               // by socket
    std::size_t _leaving = 0;                                      // of the open ones, ending or closing
    std::size_t _changes = 0;                                      // wakes the watch
    Clock::time_point _watchedDeadline = Clock::time_point::max(); // until which the watch sleeps
    std::jthread _watch;
};

} // namespace vevizir::server
