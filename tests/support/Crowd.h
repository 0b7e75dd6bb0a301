#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vevizir {

// A socket that listens on 127.0.0.1, on a port that the system chooses, for a scripted server.
class LoopbackListener {
public:
    LoopbackListener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(socket, SOMAXCONN) != 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port = ntohs(address.sin_port);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    ~LoopbackListener() { close(socket); }

    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
};

// A connection to a port of 127.0.0.1, for tests that say exactly what is sent and when.
class RawConnection {
public:
    using Millis = std::chrono::milliseconds;

    // A receive buffer of `receiveBytes`, unless 0, keeps what the server can send before the client reads small.
    explicit RawConnection(int port, int receiveBytes = 0) {
        if (receiveBytes > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<in_port_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (_socket < 0 || connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    RawConnection(RawConnection&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() {
        if (_socket >= 0) close(_socket);
    }

    // "GET /path HTTP/1.1" and a Host line, without the blank line that ends a head.
    static std::string headStart(const std::string& method, const std::string& path) {
        return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    }

    // The length of the request or answer at the start of the bytes, a head and a body of its Content-Length; 0 while
    // it is not whole.
    static std::size_t wholeLength(const std::string& bytes) {
        const std::size_t headEnd = bytes.find("\r\n\r\n");
        if (headEnd == bytes.npos) return 0;
        std::string head = bytes.substr(0, headEnd);
        std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::size_t field = head.find("content-length:");
        const std::size_t length = headEnd + 4 + (field == head.npos ? 0 : std::stoul(head.substr(field + 15)));
        return bytes.size() >= length ? length : 0;
    }
    static bool isWhole(const std::string& message) { return wholeLength(message) > 0; }

    void send(std::string_view bytes) { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What arrives until an answer is whole (its head and a body of its Content-Length), the server closes the
    // connection or the time is up.
    std::string receive(Millis limit) {
        std::string received;
        for (const auto end = Clock::now() + limit; !isWhole(received) && readFor(end - Clock::now(), received);) {}
        return received;
    }

    // Whether something arrives, or the server closes the connection, within the time. Nothing is read.
    bool readableWithin(Millis limit) {
        pollfd readable{.fd = _socket, .events = POLLIN};
        return poll(&readable, 1, static_cast<int>(limit.count())) == 1;
    }

    // Takes what has arrived, at most `most` bytes of it, without waiting, and adds it to `received` if given. False
    // once the connection has closed.
    bool take(std::size_t most, std::string* received = nullptr) {
        std::string bytes(most, '\0');
        const ssize_t count = recv(_socket, bytes.data(), most, MSG_DONTWAIT);
        if (received && count > 0) received->append(bytes, 0, static_cast<std::size_t>(count));
        return count > 0 || (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

    // Whether the server closes the connection within the time. What it sends is dropped.
    bool closedWithin(Millis limit) {
        std::string dropped;
        for (const auto end = Clock::now() + limit; Clock::now() < end; dropped.clear()) {
            if (!readFor(end - Clock::now(), dropped) && Clock::now() < end) return true;
        }
        return false;
    }

    int socket() const { return _socket; }

private:
    using Clock = std::chrono::steady_clock;

    // False when the connection has closed, or nothing came in the time.
    bool readFor(Clock::duration time, std::string& received) {
        pollfd readable{.fd = _socket, .events = POLLIN};
        const auto waited = std::chrono::ceil<Millis>(std::max(time, Clock::duration())).count();
        if (poll(&readable, 1, static_cast<int>(waited)) != 1) return false;
        char bytes[4096];
        const ssize_t count = recv(_socket, bytes, sizeof bytes, 0);
        if (count <= 0) return false;
        received.append(bytes, static_cast<std::size_t>(count));
        return true;
    }

    int _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

// Lets this process open that many files, as far as the system allows.
inline void allowSockets(int count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= static_cast<rlim_t>(count)) return;
    limit.rlim_cur = std::min(limit.rlim_max, static_cast<rlim_t>(count));
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Idle, slow and non-reading clients of a server on 127.0.0.1, for as long as it lives. An idle one has had a request
// answered and keeps its connection without asking more. A slow one sends the head of a request one line every
// `drip`, and never ends it. A non-reading one asks for `unread` twice over, with a small receive buffer, and reads
// nothing; the crowd is made once every one of them has been sent the start of an answer, or been closed.
class Crowd {
public:
    Crowd(int port, const std::string& path, int idle, int slow, std::chrono::milliseconds drip, int nonReading = 0,
          const std::string& unread = "") {
        // The server, and its files, may be in this process.
        allowSockets(2 * (idle + slow) + 3 * nonReading + 64);
        for (int i = 0; i < idle; ++i) {
            RawConnection& connection = _idle.emplace_back(port);
            connection.send(RawConnection::headStart("GET", path) + "\r\n");
            if (!connection.receive(std::chrono::seconds(10)).starts_with("HTTP/1.1 200"))
                throw std::runtime_error("the server does not answer " + path);
        }
        for (int i = 0; i < slow; ++i) _slow.emplace_back(port).send(RawConnection::headStart("GET", path));
        const std::string twice =
            (RawConnection::headStart("GET", unread) + "\r\n") + (RawConnection::headStart("GET", unread) + "\r\n");
        for (int i = 0; i < nonReading; ++i) _nonReading.emplace_back(port, 4096).send(twice);
        for (RawConnection& connection : _nonReading) connection.readableWithin(std::chrono::seconds(10));
        _dripping = std::jthread([this, drip](const std::stop_token& stop) {
            std::mutex lock;
            std::unique_lock locked(lock);
            std::condition_variable_any sleep;
            const auto stopped = [&] { return stop.stop_requested(); };
            for (int line = 0; !sleep.wait_for(locked, stop, drip, stopped); ++line) {
                for (RawConnection& connection : _slow) connection.send("X-Line-" + std::to_string(line) + ": 1\r\n");
            }
        });
    }

private:
    std::vector<RawConnection> _idle;
    std::vector<RawConnection> _slow;
    std::vector<RawConnection> _nonReading;
    std::jthread _dripping; // last, so that it stops before the connections close
};

// Clients of a server on 127.0.0.1 that keep it busy for as long as they live: each keeps `depth` requests for `path`
// in flight, sends another as each answer comes, and connects again when the server closes its connection. A `fresh`
// one asks for its connection's end with each request, and connects again for every request once it has its answer.
class BusyCrowd {
public:
    BusyCrowd(int port, const std::string& path, int count, int depth, bool fresh = false)
        : _port(port), _request(RawConnection::headStart("GET", path) + (fresh ? "Connection: close\r\n\r\n" : "\r\n")),
          _depth(depth), _fresh(fresh) {
        allowSockets(count + 64);
        for (int i = 0; i < count; ++i) connect(_clients.emplace_back());
        _asking = std::jthread([this](const std::stop_token& stop) { keepAsking(stop); });
    }

    std::size_t answers() const { return _answers; }

private:
    struct Client {
        std::optional<RawConnection> connection;
        std::string received;
    };

    void connect(Client& client) {
        client.received.clear();
        client.connection.emplace(_port);
        for (int i = 0; i < _depth; ++i) client.connection->send(_request);
    }

    void keepAsking(const std::stop_token& stop) {
        std::vector<pollfd> waiting(_clients.size());
        while (!stop.stop_requested()) {
            for (std::size_t i = 0; i < _clients.size(); ++i)
                waiting[i] = {.fd = _clients[i].connection->socket(), .events = POLLIN};
            if (poll(waiting.data(), waiting.size(), 50) <= 0) continue;
            for (std::size_t i = 0; i < _clients.size(); ++i) {
                if (waiting[i].revents == 0) continue;
                Client& client = _clients[i];
                if (!client.connection->take(64 * 1024, &client.received)) {
                    connect(client);
                    continue;
                }
                for (std::size_t length; (length = RawConnection::wholeLength(client.received)) > 0;) {
                    client.received.erase(0, length);
                    ++_answers;
                    if (_fresh) connect(client);
                    else client.connection->send(_request);
                }
            }
        }
    }

    const int _port;
    const std::string _request;
    const int _depth;
    const bool _fresh;
    std::vector<Client> _clients;
    std::atomic<std::size_t> _answers = 0;
    std::jthread _asking; // last, so that it stops before the connections close
};

} // namespace vevizir
