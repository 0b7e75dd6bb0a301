#include "server/http/HttpServer.h"
#include "server/LocalServer.h"
#include "support/Crowd.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

namespace vevizir::server {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;

constexpr const char* CONFIGURATION = "/game/game_config.json";

std::string get(const std::string& path) {
    return RawConnection::headStart("GET", path) + "\r\n";
}

// Of `count` newcomers that ask for "/" one after another, those that are answered within a second.
int newcomersAnsweredWithinASecond(int port, int count) {
    int answered = 0;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        RawConnection newcomer(port);
        newcomer.send(get("/"));
        answered += newcomer.receive(2s).starts_with("HTTP/1.1 200") && Clock::now() - start < 1s;
    }
    return answered;
}

TEST(HttpServer, AnswersAtOnceWhileIdleAndSlowClientsCrowdIt) {
    const TemporaryFolder data;
    const LocalServer server({.dataFolder = data.path(), .shareFolder = SHARE_FOLDER});
    const Crowd crowd(server.port(), CONFIGURATION, 200, 6, 200ms);
    std::this_thread::sleep_for(500ms); // each slow client has sent two lines

    const auto start = Clock::now();
    RawConnection ordinary(server.port());
    ordinary.send(get(CONFIGURATION));
    EXPECT_THAT(ordinary.receive(5s), StartsWith("HTTP/1.1 200"));
    EXPECT_LT(Clock::now() - start, 1s);
}

// Clients that ask for a package and never take it used to hold every connection that the server keeps open, and a
// newcomer was closed at once. The package is larger than what the system holds for a socket, so that each of their
// answers stays half sent; the server keeps 16 connections open, as each holds megabytes of the system's memory.
TEST(HttpServer, AnswersEveryoneWhileMoreClientsThanItKeepsOpenTakeNoneOfTheirAnswers) {
    constexpr std::size_t OPEN = 16;
    const TemporaryFolder folder;
    const std::filesystem::path package = folder.path() / "package";
    std::ofstream(package) << std::string(16 << 20, 'p');
    const HttpServer server{"127.0.0.1",
                            0,
                            [&](const Request& request) {
                                return request.path == "/package" ? Response{.file = package} : Response{.body = "ok"};
                            },
                            {.openConnections = OPEN}};
    const Crowd nonReading(server.port(), "/", 0, 0, 1s, static_cast<int>(OPEN) + 8, "/package");

    EXPECT_EQ(newcomersAnsweredWithinASecond(server.port(), 20), 20);
}

// Clients that keep requests waiting used to hold every place that the server keeps, and a newcomer was closed at
// once. Each of their requests takes as long as a new guest's commit may, so that their connections spend nearly all
// their time being handled.
TEST(HttpServer, AnswersNewcomersWhileMoreClientsThanItKeepsOpenKeepRequestsWaiting) {
    constexpr int OPEN = 16;
    const HttpServer server{"127.0.0.1",
                            0,
                            [](const Request& request) {
                                if (request.path == "/busy") std::this_thread::sleep_for(20ms);
                                return Response{.body = "ok"};
                            },
                            {.openConnections = OPEN}};
    const BusyCrowd crowd(server.port(), "/busy", OPEN + 8, 8);
    std::this_thread::sleep_for(300ms);

    EXPECT_EQ(newcomersAnsweredWithinASecond(server.port(), 10), 10);
    EXPECT_GT(crowd.answers(), 0U);
}

// Clients that open a fresh connection for every request used to keep each request of a connection that had had an
// answer waiting for as long as they came, as the first request of a connection went first. Each of theirs takes as
// long as a new guest's commit may, so that some are always waiting.
TEST(HttpServer, AnswersAKeptConnectionAtOnceWhileClientsOpenAFreshConnectionForEveryRequest) {
    const HttpServer server{"127.0.0.1", 0, [](const Request& request) {
                                if (request.path == "/busy") std::this_thread::sleep_for(10ms);
                                return Response{.body = "ok"};
                            }};
    RawConnection kept(server.port());
    kept.send(get("/"));
    ASSERT_THAT(kept.receive(1s), StartsWith("HTTP/1.1 200"));
    const BusyCrowd crowd(server.port(), "/busy", 16, 1, true);
    std::this_thread::sleep_for(200ms);

    for (int request = 0; request < 3; ++request) {
        const auto start = Clock::now();
        kept.send(get("/"));
        EXPECT_THAT(kept.receive(2s), StartsWith("HTTP/1.1 200"));
        EXPECT_LT(Clock::now() - start, 1s);
    }
    EXPECT_GT(crowd.answers(), 16U);
}

// Of two connections whose requests are being handled, the one answered before makes room for a newcomer, but only
// once it has had its answer, whole: the answer is larger than what the system sends before its client reads.
TEST(HttpServer, PastItsCapWhileEveryRequestIsHandledEndsTheConnectionAnsweredMostAfterItsWholeAnswer) {
    std::promise<void> release;
    const std::shared_future released = release.get_future().share();
    const HttpServer server{"127.0.0.1",
                            0,
                            [&](const Request& request) {
                                if (request.path != "/held") return Response{.body = request.path};
                                released.wait();
                                return Response{.body = std::string(1 << 20, ' ') + request.path};
                            },
                            {.openConnections = 2}};
    RawConnection before(server.port(), 4096);
    before.send(get("/"));
    ASSERT_THAT(before.receive(1s), StartsWith("HTTP/1.1 200"));
    RawConnection other(server.port());
    for (RawConnection* held : {&before, &other}) held->send(get("/held"));
    std::this_thread::sleep_for(100ms);

    RawConnection newcomer(server.port());
    newcomer.send(get("/new"));
    EXPECT_THAT(newcomer.receive(1s), testing::AllOf(StartsWith("HTTP/1.1 200"), testing::EndsWith("/new")));
    release.set_value();
    const std::string last = before.receive(1s);
    EXPECT_THAT(last, testing::AllOf(testing::HasSubstr("Connection: close"), testing::EndsWith("/held")));
    EXPECT_TRUE(before.closedWithin(500ms));
    EXPECT_THAT(other.receive(1s),
                testing::AllOf(testing::Not(testing::HasSubstr("close")), testing::EndsWith("/held")));
    EXPECT_FALSE(other.closedWithin(100ms));
}

// What the system holds for the server's sockets on the port: the bytes unsent or unacknowledged (Send-Q), and how
// many of them are still established.
struct Held {
    std::uint64_t unsent = 0;
    int established = 0;
};

Held heldOnPort(int port) {
    std::ifstream table("/proc/net/tcp");
    Held held;
    std::string line;
    for (std::getline(table, line); std::getline(table, line);) { // after the head
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        if (std::stoi(local.substr(local.find(':') + 1), nullptr, 16) != port || state == "0A") continue; // listening
        held.unsent += std::stoull(queues.substr(0, queues.find(':')), nullptr, 16);
        held.established += state == "01";
    }
    return held;
}

// Clients that ask for a package and never read used to have megabytes each held for them by the system, and still
// held once the library had closed their connections for their silence, as it closed them gracefully.
TEST(HttpServer, HoldsLittleForClientsThatTakeNoneOfTheirAnswersAndNothingOnceItHasClosedThem) {
    constexpr int CLIENTS = 16;
    const TemporaryFolder folder;
    const std::filesystem::path package = folder.path() / "package";
    std::ofstream(package) << std::string(4 << 20, 'p');
    const HttpServer server{
        "127.0.0.1", 0, [&](const Request&) { return Response{.file = package}; }, {.requestDeadline = 1s}};
    std::vector<RawConnection> nonReading;
    for (int i = 0; i < CLIENTS; ++i) nonReading.emplace_back(server.port(), 4096).send(get("/") + get("/") + get("/"));
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(heldOnPort(server.port()).unsent, CLIENTS * (512 << 10));

    constexpr std::uint64_t DROPPED = CLIENTS * (32 << 10);
    Held held;
    for (const auto end = Clock::now() + 5s; Clock::now() < end; std::this_thread::sleep_for(50ms)) {
        held = heldOnPort(server.port());
        if (held.established == 0 && held.unsent < DROPPED) break;
    }
    EXPECT_EQ(held.established, 0);
    EXPECT_LT(held.unsent, DROPPED);
}

// An answer larger than what the system sends before its client reads used to lose its end when the client had asked
// that the connection end with it, or had shut its side of the connection once it had sent its request.
TEST(HttpServer, EndsTheConnectionAfterAWholeAnswerWhenTheClientAsks) {
    const TemporaryFolder folder;
    const std::filesystem::path package = folder.path() / "package";
    std::ofstream(package) << std::string(4 << 20, 'p');
    const HttpServer server{"127.0.0.1", 0, [&](const Request&) { return Response{.file = package}; }};
    struct Case {
        const char* request;
        bool shut;
        bool closed;
    };
    const Case cases[] = {
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive, Close\r\n\r\n", false, true},
        {"GET / HTTP/1.0\r\n\r\n", false, true},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true, true},
        {"GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", false, false},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", false, false},
    };
    for (const auto& [request, shut, closed] : cases) {
        SCOPED_TRACE(testing::Message() << request << (shut ? " and shut" : ""));
        RawConnection client(server.port(), 4096);
        client.send(request);
        if (shut) shutdown(client.socket(), SHUT_WR);
        EXPECT_TRUE(RawConnection::isWhole(client.receive(2s)));
        EXPECT_EQ(client.closedWithin(200ms), closed);
    }
}

std::size_t openFiles() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// Stopping used to quiesce the daemon first, which raced with the daemon's thread and could abort the process.
TEST(HttpServer, StopsWhileAClientIsConnectedAndLeavesNoSocketOpen) {
    const std::size_t before = openFiles();
    for (int round = 0; round < 50; ++round) {
        std::optional<RawConnection> client;
        {
            HttpServer server{"127.0.0.1", 0, [](const Request&) { return Response{.body = "ok"}; }, {}};
            client.emplace(server.port());
            client->send(get("/"));
            EXPECT_THAT(client->receive(5s), StartsWith("HTTP/1.1 200"));
            client->send(get("/"));
        }
    }
    EXPECT_EQ(openFiles(), before);
}

// In a process of its own, tries to start a server with only `spare` file descriptors left, one of which the listening
// socket takes, and leaves with 1 and the reason on standard error when it cannot. A start that hangs is killed.
[[noreturn]] void startWithSpareFiles(int spare) {
    alarm(2);
    const auto serve = [](const Request&) { return Response{.body = "ok"}; };
    // Once in full first: the sanitizers check a type the first time they meet it with a pipe of their own, which
    // they could not make below.
    {
        const HttpServer warm{"127.0.0.1", 0, serve};
        RawConnection client(warm.port());
        client.send(get("/"));
        client.receive(5s);
    }

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> held;
    for (int file; (file = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held.push_back(file);
    for (int i = 0; i < spare && !held.empty(); ++i) {
        close(held.back());
        held.pop_back();
    }
    try {
        const HttpServer server{"127.0.0.1", 0, serve};
    } catch (const std::runtime_error& failure) {
        for (const int file : held) close(file);
        std::fputs(failure.what(), stderr);
        std::_Exit(1);
    }
    std::_Exit(0);
}

// When the library could not start, the server's threads used to wait for ever on a job that never came.
TEST(HttpServerDeathTest, ThatCannotStartSaysWhyAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int spare : {1, 2}) { // the library's first or its second descriptor is refused
        SCOPED_TRACE(spare);
        EXPECT_EXIT(startWithSpareFiles(spare), testing::ExitedWithCode(1),
                    "the HTTP server cannot start: .*Too many open files");
    }
}

// A server that names what it was asked, and cuts a request that has not arrived whole after a second.
class LimitedServer : public testing::Test {
protected:
    static constexpr auto DEADLINE = 1s;
    // Bytes of /large's answer, which go in 2 s at the least rate: more than the system holds for a socket.
    static constexpr std::size_t LARGE = 16 * 1024 * 1024;

    HttpServer server{"127.0.0.1",
                      0,
                      [](const Request& request) {
                          std::string asked = request.method + " " + request.path;
                          for (const auto& [name, value] : request.parameters) asked += " " + name + "=" + value;
                          if (request.path == "/large") asked.resize(LARGE, ' ');
                          return Response{.contentType = "text/plain", .body = asked};
                      },
                      {.requestDeadline = DEADLINE, .leastAnswerRate = LARGE / 2, .openConnections = 4}};
};

// The client takes 2.6 MB a second, less than the least rate here, but often enough that the library's own limit on
// silence never closes the connection.
TEST_F(LimitedServer, CutsAnAnswerThatTheClientTakesTooSlowly) {
    const auto allowed = DEADLINE + 2s;
    RawConnection client(server.port());
    const auto began = Clock::now();
    client.send(get("/large"));
    while (Clock::now() - began < 3 * allowed && client.take(64 * 1024)) std::this_thread::sleep_for(25ms);
    EXPECT_GT(Clock::now() - began, allowed - 100ms);
    EXPECT_LT(Clock::now() - began, allowed + 1s);
}

// HTTP cannot tell where the body ends, so the rest of the connection is not read.
TEST_F(LimitedServer, RefusesARequestWhoseLengthsDifferAndEndsItsConnection) {
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    struct Case {
        const char* lengths;
        const char* answer;
        bool closed;
    };
    const Case cases[] = {
        {"Content-Length: 3\r\nContent-Length: 30\r\n", "HTTP/1.1 400", true},
        {"Content-Length: 3\r\nContent-Length: 3\r\n", "HTTP/1.1 200", false},
    };
    for (const auto& [lengths, answer, closed] : cases) {
        SCOPED_TRACE(lengths);
        RawConnection client(server.port());
        client.send(RawConnection::headStart("POST", "/") + form + lengths + "\r\na=b");
        EXPECT_THAT(client.receive(1s), StartsWith(answer));
        EXPECT_EQ(client.closedWithin(300ms), closed);
    }
}

TEST_F(LimitedServer, CutsARequestThatDoesNotArriveWholeInTimeAndAnIdleConnection) {
    struct Case {
        const char* name;
        std::string start;
        std::string drip;
    };
    const Case cases[] = {
        {"a head a line at a time", RawConnection::headStart("GET", "/"), "X-Line: 1\r\n"},
        {"a body a byte at a time",
         RawConnection::headStart("POST", "/") +
             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\n",
         "a"},
        {"nothing after an answer", get("/?kept=1"), ""},
    };
    for (const auto& [name, start, drip] : cases) {
        SCOPED_TRACE(name);
        RawConnection client(server.port());
        const auto began = Clock::now();
        client.send(start);
        bool cut = false;
        while (!cut && Clock::now() - began < 3 * DEADLINE) {
            client.send(drip);
            cut = client.closedWithin(100ms);
        }
        EXPECT_TRUE(cut);
        EXPECT_GT(Clock::now() - began, DEADLINE - 100ms);
        EXPECT_LT(Clock::now() - began, DEADLINE + 500ms);
    }
}

TEST_F(LimitedServer, PastItsCapClosesTheConnectionThatHasWaitedLongestForItsNextRequest) {
    std::vector<RawConnection> open;
    for (int i = 0; i < 4; ++i) {
        open.emplace_back(server.port());
        std::this_thread::sleep_for(20ms);
    }
    // The first is served again, and now waits for less time than the others.
    open[0].send(get("/again"));
    EXPECT_THAT(open[0].receive(1s), testing::EndsWith("GET /again"));

    for (const int dropped : {1, 2}) {
        RawConnection newcomer(server.port());
        EXPECT_TRUE(open[dropped].closedWithin(500ms)) << dropped;
        for (const int kept : {0, 3}) EXPECT_FALSE(open[kept].closedWithin(10ms)) << kept;
        newcomer.send(get("/new?a=b"));
        EXPECT_THAT(newcomer.receive(1s), testing::EndsWith("GET /new a=b"));
        open.push_back(std::move(newcomer));
        std::this_thread::sleep_for(20ms);
    }
}

} // namespace
} // namespace vevizir::server
