/*
 * Runs the HTTP client against real servers on the loopback address and checks what arrives, what
 * is reported and how much time and memory it takes. Each server runs on a thread of its own,
 * while the client works on the test's thread and moves only when the test polls the loop or
 * settles the client. Answers and failures are written into one list, `heard`, which the tests
 * compare. Most tests use the fixture's server; the others bring one that closes early, records
 * heads, never stops sending or shows a certificate that nobody vouches for.
 */
#include "engine/core/Loop.h"
#include "engine/core/Text.h"
#include "engine/net/HttpClient.h"
#include "support/Crowd.h"
#include "support/PeakMemory.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <new>
#include <optional>
#include <poll.h>
#include <span>

namespace {

// The most bytes that one allocation on this thread may take: a larger one is refused, as a system that has no more
// memory to lend refuses it. The servers' threads are never refused.
thread_local std::size_t largestLent = SIZE_MAX;

} // namespace

// The test program's allocator: the system's, but for `largestLent`.
void* operator new(std::size_t size) {
    if (size > largestLent) throw std::bad_alloc();
    // malloc may return null for zero bytes, which `new` must not, so it asks for at least one.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // This form reports a refusal as null and must not throw.
    return size > largestLent ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
}
void operator delete(void* memory) noexcept {
    // Memory comes from malloc above, so each form of delete has to give it back with free.
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace vevizir {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Request = const httplib::Request&;
using Response = httplib::Response&;

// An HTTPS server whose certificate is current and names its address, but is signed by nobody else.
class SelfSignedServer {
public:
    SelfSignedServer() {
        X509* certificate = _certificate.get();
        // Valid from an hour ago until an hour from now, so its dates give no ground for refusal.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
        // The issuer is the certificate's own subject, which makes it self-signed.
        X509_set_issuer_name(certificate, name);
        X509_set_pubkey(certificate, _key.get());
        // Signing comes last, because the signature covers every field set above.
        X509_sign(certificate, _key.get(), EVP_sha256());

        _server.emplace(certificate, _key.get());
        _server->Get("/", [](Request, Response out) { out.body = "served"; });
        // The port is bound before the thread starts, so the address is known at once.
        origin = fmt::format("https://{}:{}", HOST, _server->bind_to_any_port(HOST));
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }
    // Ends listening. The thread is the last member, so it is joined before the server, the
    // certificate and the key go.
    ~SelfSignedServer() { _server->stop(); }

    std::string origin;

private:
    static constexpr auto HOST = "127.0.0.1";

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> _certificate{X509_new(), X509_free};
    std::optional<httplib::SSLServer> _server;
    std::jthread _thread;
};

// A server on 127.0.0.1 that answers "ok" to each request and keeps the connection open, except that it reads the
// second request and then closes that connection without a word. So does a server that drops an idle connection just
// as a request arrives on it. `seen` counts the requests that arrived whole.
class ClosingServer {
public:
    ClosingServer() {
        origin = fmt::format("http://127.0.0.1:{}", _listener.port);
        _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }
    ~ClosingServer() {
        _thread.request_stop();
        // The thread has to be finished before the loop below, since it also changes the
        // connections.
        _thread.join();
        for (const auto& [connection, received] : _connections) close(connection);
    }

    std::string origin;
    std::atomic<int> seen = 0;

private:
    void serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Built afresh each round, because connections come and go in between. Reading may
            // erase one from the map, but this loop runs over the copy.
            std::vector<pollfd> waiting{{.fd = _listener.socket, .events = POLLIN}};
            for (const auto& [connection, received] : _connections) waiting.push_back({connection, POLLIN});
            // Waits 10 ms at most, so that a request to stop is soon noticed.
            poll(waiting.data(), waiting.size(), 10);
            // Indexing with the new socket adds it with nothing received so far.
            if (waiting[0].revents) _connections[accept(_listener.socket, nullptr, nullptr)];
            for (const pollfd& ready : std::span(waiting).subspan(1)) {
                if (ready.revents) read(ready.fd);
            }
        }
    }

    void read(int connection) {
        char bytes[4096];
        const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
        std::string& received = _connections[connection];
        received.append(bytes, std::max<ssize_t>(count, 0));
        const std::size_t headEnd = received.find("\r\n\r\n");
        // Neither the head nor a body it announces may be missing before the request counts; until
        // then the connection waits for its next bytes.
        if (count > 0 && (headEnd == received.npos || received.size() < headEnd + 4 + bodySize(received))) return;

        // Counts only a whole request, as the left side is tested first. The second one, and a
        // connection that the client closed, go on to the close below.
        if (count > 0 && ++seen != 2) {
            received.clear();
            send(connection, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL);
            return;
        }
        close(connection);
        _connections.erase(connection);
    }

    static std::size_t bodySize(const std::string& head) {
        // Header names may come in either case, so the search runs in lower case. The name and its
        // colon are 15 characters; stoul skips the space.
        const std::size_t field = toLower(head).find("content-length:");
        return field == head.npos ? 0 : std::stoul(head.substr(field + 15));
    }

    static constexpr std::string_view ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

    LoopbackListener _listener;
    std::map<int, std::string> _connections; // with what has been received of the request
    std::jthread _thread;
};

// A real server on a free port, and a loader whose notices are written down in `heard`.
class Http : public testing::Test {
protected:
    Http() {
        server.Get("/echo", [this](Request in, Response out) {
            ++served;
            out.body = in.get_param_value("text");
        });
        server.Post("/echo", [this](Request in, Response out) {
            ++served;
            out.body = in.get_header_value("Content-Type") + " " + in.body;
        });
        server.Get("/slow", [](Request, Response out) {
            std::this_thread::sleep_for(50ms);
            out.body = "slow";
        });
        // Holds its request until the fixture ends, without a byte of answer.
        server.Get("/silent", [this](Request, Response) { ending.wait(false); });
        server.Get("/login", [](Request, Response out) { out.set_header("Set-Cookie", "player=7; Path=/"); });
        server.Get("/cookie", [](Request in, Response out) { out.body = in.get_header_value("Cookie"); });
        server.Get("/redirect", [](Request in, Response out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/large", [](Request, Response out) { out.body = std::string(LARGE, '\0'); });
        // `chunks` of `size` bytes, the first at once and then one every `every` ms.
        server.Get("/paced", [this](Request in, Response out) {
            const auto number = [&](const char* name) { return std::stoul(in.get_param_value(name)); };
            const std::string chunk(number("size"), 'x');
            const std::chrono::milliseconds every(number("every"));
            out.set_chunked_content_provider(
                "text/plain", [=, this, left = number("chunks")](std::size_t, httplib::DataSink& sink) mutable {
                    // Returning false breaks the answer off, when the test is over or the client
                    // has gone.
                    if (ending || !sink.write(chunk.data(), chunk.size())) return false;
                    if (--left == 0) sink.done();
                    else std::this_thread::sleep_for(every);
                    return true;
                });
        });
        // Sends small pieces at once and does not gather them, so that paced chunks keep their
        // pace.
        server.set_tcp_nodelay(true);
        origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        // Exceptions that leave a callback end up here, marked "guard", and so count in the
        // comparisons of `heard`.
        loop.onFailure = [this](const std::string& message) { heard.push_back("guard: " + message); };
    }

    ~Http() override {
        // The client goes first, so that no request is left waiting. `ending` must be set and told
        // before the server stops, or the silent handler would keep its thread and the join would
        // not return.
        client.reset();
        ending = true;
        ending.notify_all();
        server.stop();
        thread.join();
    }

    HttpCallbacks noting() {
        return {.onComplete = [this](const std::string& body) { heard.push_back(body); },
                .onFailure = [this](const std::string& why) { heard.push_back("failed " + why); }};
    }

    HttpRequest echo(std::string text, HttpRequest::Method method = HttpRequest::Method::get) const {
        return {origin + "/echo", {{"text", std::move(text)}}, method};
    }

    // As the window's loop does it, without settling; for half a minute at most.
    void pollUntilIdle() {
        const auto end = std::chrono::steady_clock::now() + 30s;
        for (; client->busy(); std::this_thread::sleep_for(1ms)) {
            ASSERT_TRUE(std::chrono::steady_clock::now() < end) << "still busy after half a minute";
            // Moves the loop's time on by one millisecond for each short sleep, so its time keeps
            // only roughly to the real clock.
            loop.advanceTo(loop.now() + 1ms);
        }
    }

    std::string fetch(HttpRequest request, std::size_t sizeLimit = HttpLoader::DEFAULT_SIZE_LIMIT) {
        heard.clear();
        // A loader of its own for each fetch, so that one request does not abandon another; it
        // lives until the answer is in.
        HttpLoader own(owner, sizeLimit);
        own.load(std::move(request), noting());
        EXPECT_THAT(heard, IsEmpty()) << "answered inside the call";
        pollUntilIdle();
        // Exactly one notice is due for each request, be it an answer or a failure.
        EXPECT_EQ(heard.size(), 1u);
        return heard.at(0);
    }

    static constexpr std::size_t LARGE = 8 << 20;

    httplib::Server server;
    std::thread thread;
    std::string origin;
    std::atomic<int> served = 0;
    std::atomic<bool> ending = false;

    std::vector<std::string> heard;
    Loop loop;
    // Optional, so that a test can put one with another timeout in its place and the destructor
    // can end it early.
    std::optional<HttpClient> client{std::in_place};
    // Declared before the loader, which is tied to it and must go first.
    Owner owner;
    HttpLoader loader{owner};
};

TEST_F(Http, SendsQueriesFormsAndCookiesAndFollowsRedirects) {
    // The ampersand would split the query if it were not escaped.
    EXPECT_EQ(fetch(echo("a&b é")), "a&b é");
    EXPECT_EQ(fetch(echo("a&b", HttpRequest::Method::post)), "application/x-www-form-urlencoded text=a%26b");
    fetch({origin + "/login"});
    // The cookie came through another loader, so the client keeps it for all of them, and sends it
    // after a redirect as well.
    EXPECT_EQ(fetch({origin + "/redirect", {{"to", "/cookie"}}}), "player=7");
}

TEST_F(Http, LoopbackBypassesTheProxy) {
    // The environment belongs to the whole process, so what was set is remembered and put back at
    // the end. The two `no_proxy` names must be unset, or they could cause the bypass by
    // themselves.
    const char* names[] = {"http_proxy", "no_proxy", "NO_PROXY"};
    std::map<std::string, std::string> before;
    for (const char* name : names) {
        if (const char* value = getenv(name)) before[name] = value;
        unsetenv(name);
    }
    // Nothing is expected to listen on port 1, so a request that went through this proxy would
    // fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(fetch(echo("direct")), "direct");
    unsetenv("http_proxy");
    for (const auto& [name, value] : before) setenv(name.c_str(), value.c_str(), 1);
}

TEST_F(Http, FailuresAreReportedWithoutTheirTokens) {
    loop.journal.recording = true;
    // The ways to fail: a missing page, an answer one byte over the limit, a redirect to a file, a
    // closed port, a scheme that is not the web's, a bare path, no host and no address at all.
    for (const std::string& address :
         {origin + "/missing", origin + "/large", origin + "/redirect?to=file:///etc/passwd",
          std::string("http://127.0.0.1:1/"), std::string("file:///etc/passwd"), std::string("/etc/passwd"),
          std::string("http://"), std::string()}) {
        const std::string outcome = fetch({url::withQuery(address, {{"access_token", "secret"}})}, LARGE - 1);
        EXPECT_THAT(outcome, testing::StartsWith("failed ")) << address;
        EXPECT_THAT(outcome, testing::Not(testing::HasSubstr("secret")));
    }
    // The journal records the address too, and there the token is starred out.
    EXPECT_EQ(loop.journal.entries.at(0).text, "GET " + origin + "/missing access_token=***");
}

TEST_F(Http, AFalseCertificateAndAWayOutOfTheWebAreRefused) {
    const SelfSignedServer impostor;
    EXPECT_THAT(fetch({impostor.origin}), testing::ContainsRegex("^failed .*certificate"));

    heard.clear();
    HttpCallbacks callbacks = noting();
    // With this callback set, a refusal goes to it and not to onFailure. A plain 404 is no refusal
    // and still goes to onFailure.
    callbacks.onRefusal = [this](const std::string&) { heard.push_back("refused"); };
    for (const std::string& address :
         {impostor.origin, origin + "/redirect?to=ftp://127.0.0.1/", origin + "/missing"}) {
        loader.load({address}, callbacks);
        pollUntilIdle();
    }
    EXPECT_THAT(heard, ElementsAre("refused", "refused", testing::EndsWith("status 404")));
}

TEST_F(Http, ASilentConnectionFails) {
    // Replaces the client with one that waits for a second only.
    client.emplace(1s);
    EXPECT_THAT(fetch({origin + "/silent"}), testing::HasSubstr("Timeout"));
}

TEST_F(Http, AnAnswerThatCrawlsFailsLikeASilentOneAndASlowSteadyOneArrives) {
    client.emplace(1s);
    // For twenty seconds: ten bytes a second, 150 and 900, each less than the slowest honest link would bring.
    for (const int size : {1, 15, 90}) {
        SCOPED_TRACE(size);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(fetch({fmt::format("{}/paced?size={}&every=100&chunks=200", origin, size)}),
                    testing::HasSubstr("Timeout"));
        // Half the time that the whole answer would take, so the client must have given up on its
        // own.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    }
    // Four kilobytes a second, for two.
    EXPECT_EQ(fetch({origin + "/paced?size=1024&every=250&chunks=8"}), std::string(8 * 1024, 'x'));
}

TEST_F(Http, ARequestThatChangesStateIsNeverSentTwice) {
    struct Case {
        HttpRequest::Method method;
        bool changesState;
        int timesSeen;
        std::string outcome;
    };
    // The library sends a request again when a connection that it reused turns out to be closed. That is harmless
    // for a read only.
    for (const auto& [method, changesState, timesSeen, outcome] :
         {Case{HttpRequest::Method::get, false, 3, "^ok$"},
          Case{HttpRequest::Method::get, true, 2, "^failed .*Server returned nothing"},
          Case{HttpRequest::Method::post, false, 2, "^failed .*Server returned nothing"}}) {
        SCOPED_TRACE(fmt::format("{} {}", method == HttpRequest::Method::post ? "POST" : "GET", changesState));
        const ClosingServer server;
        // A new client for each case starts without open connections, so the first read opens the
        // one that the second request then reuses.
        client.emplace();
        EXPECT_EQ(fetch({server.origin + "/read"}), "ok");
        EXPECT_THAT(fetch({server.origin + "/act", {{"id", "7"}}, method, changesState}),
                    testing::ContainsRegex(outcome));
        EXPECT_EQ(server.seen, timesSeen);
    }
}

// Reads from a connection until `done`, for a second at most.
void readUntil(int connection, std::string& received, const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + 1s; !done() && std::chrono::steady_clock::now() < end;) {
        pollfd readable{.fd = connection, .events = POLLIN};
        // Waits in short steps, so that the deadline is checked even when nothing arrives.
        if (poll(&readable, 1, 10) != 1) continue;
        char bytes[4096];
        const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
        // The other side closed or the connection failed; the caller keeps what has come so far.
        if (count <= 0) return;
        received.append(bytes, static_cast<std::size_t>(count));
    }
}

// A connection that a client has opened, and what it sent until the end of its head, for a second at most.
struct Arrival {
    int connection;
    std::string received;
};

// Nothing when no client comes within 10 ms.
std::optional<Arrival> nextArrival(const LoopbackListener& listener) {
    pollfd waiting{.fd = listener.socket, .events = POLLIN};
    if (poll(&waiting, 1, 10) != 1) return std::nullopt;
    Arrival arrival{accept(listener.socket, nullptr, nullptr), ""};
    std::string& received = arrival.received;
    // The blank line marks the end of a head. If it does not come in time, the arrival holds
    // whatever did.
    readUntil(arrival.connection, received, [&] { return received.find("\r\n\r\n") != received.npos; });
    return arrival;
}

// A server on 127.0.0.1 that writes down each head as it arrives, and answers it on a connection of its own. At
// "/login" it gives a cookie of `cookieSize` bytes.
class HeadRecorder {
public:
    // The size includes the five characters of "long=", so it must be at least 5.
    explicit HeadRecorder(std::size_t cookieSize) : _cookie("long=" + std::string(cookieSize - 5, 'b')) {
        origin = fmt::format("http://127.0.0.1:{}", _listener.port);
        _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }

    std::string origin;

    std::vector<std::string> heads() {
        // The server's thread adds heads while the test reads, so the caller gets a copy made
        // under the lock.
        const std::scoped_lock lock(_mutex);
        return _heads;
    }

private:
    void serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            auto arrival = nextArrival(_listener);
            if (!arrival) continue;
            // A head that never ends is written down as far as it came.
            const int connection = arrival->connection;
            std::string& received = arrival->received;
            const std::size_t headEnd = received.find("\r\n\r\n");
            // Keeps the blank line, so that a test can see whether the head was properly ended.
            const std::string head = received.substr(0, headEnd == received.npos ? received.npos : headEnd + 4);
            {
                // Written down before the answer goes out, so a test that has its answer is sure
                // to find the head.
                const std::scoped_lock lock(_mutex);
                _heads.push_back(head);
            }
            if (headEnd != received.npos) {
                // The whole of a form, lest the connection close on bytes unread.
                if (const std::size_t field = head.find("Content-Length: "); field != head.npos) {
                    // The name, colon and space are 16 characters.
                    const std::size_t length = std::stoul(head.substr(field + 16));
                    readUntil(connection, received, [&] { return received.size() >= head.size() + length; });
                }
                // Each connection is closed after one answer, so the next request has to open its
                // own and is recorded as another arrival.
                const std::string answer =
                    fmt::format("HTTP/1.1 200 OK\r\n{}Content-Length: 2\r\nConnection: close\r\n\r\nok",
                                head.starts_with("GET /login ") ? "Set-Cookie: " + _cookie + "; Path=/\r\n" : "");
                send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            close(connection);
        }
    }

    std::string _cookie;
    LoopbackListener _listener;
    std::mutex _mutex;
    std::vector<std::string> _heads;
    std::jthread _thread;
};

// A server on 127.0.0.1 whose answer never ends: in chunks, or after a head that announces `claimed` bytes. It sends
// from one buffer, so that what the process holds is the client's.
class EndlessServer {
public:
    explicit EndlessServer(std::optional<std::size_t> claimed = std::nullopt)
        : _head(claimed ? fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", *claimed)
                        : "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"),
          _chunk(claimed ? std::string(CHUNK, 'x') : fmt::format("{:x}\r\n{}\r\n", CHUNK, std::string(CHUNK, 'x'))) {
        origin = fmt::format("http://127.0.0.1:{}", _listener.port);
        _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }

    std::string origin;
    std::atomic<std::size_t> sent = 0; // bytes of the body

private:
    static constexpr std::size_t CHUNK = 64 << 10;

    void serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const auto arrival = nextArrival(_listener);
            if (!arrival) continue;
            const int connection = arrival->connection;
            bool open = send(connection, _head.data(), _head.size(), MSG_NOSIGNAL) > 0;
            while (open && !stop.stop_requested()) {
                pollfd writable{.fd = connection, .events = POLLOUT};
                // A client that has stopped reading leaves no room to write; the short wait keeps
                // the loop able to stop.
                if (poll(&writable, 1, 10) != 1) continue;
                // A piece that does not go out whole ends the connection.
                open = !(writable.revents & (POLLERR | POLLHUP)) &&
                       send(connection, _chunk.data(), _chunk.size(), MSG_NOSIGNAL) == std::ssize(_chunk);
                // Counts the body's bytes alone, without the wrapping of a chunk.
                if (open) sent += CHUNK;
            }
            close(connection);
        }
    }

    const std::string _head;
    const std::string _chunk;
    LoopbackListener _listener;
    std::jthread _thread;
};

TEST_F(Http, AnEndlessAnswerStopsAtTheLimitAndNeverHoldsMuchMore) {
    constexpr std::size_t LIMIT = 32 << 20;
    const EndlessServer endless;
    // Made after the server, so that the server's buffers are there before measuring starts.
    const PeakMemory memory;
    EXPECT_THAT(fetch({endless.origin}, LIMIT), testing::EndsWith("too large"));
    // 48 MiB for a limit of 32 leaves no room for a second full copy of the answer.
    EXPECT_LT(memory.rise(), LIMIT + LIMIT / 2); // a sanitizer keeps an eighth more

    // One that announces more than the limit is not downloaded.
    const EndlessServer claiming(LIMIT + 1);
    EXPECT_THAT(fetch({claiming.origin}, LIMIT), testing::EndsWith("too large"));
    // Not zero, because the server may fill the sockets' buffers before the client has read the
    // head and hung up.
    EXPECT_LT(claiming.sent, LIMIT / 2);
}

// The room for an answer is taken when its head announces its size, or when it grows past a megabyte.
TEST_F(Http, AnAnswerThatFindsNoRoomFailsAloneAndTheNextHasRoomAgain) {
    const EndlessServer endless;
    HttpLoader growing(owner, 32 << 20), small(owner);
    // Lends at most 4 MiB at a time. The 8 MiB answer asks for its room in one piece and is
    // refused; the endless one is refused once it has grown past that, well before its limit of 32
    // MiB.
    largestLent = 4 << 20;
    loader.load({origin + "/large"}, noting());
    growing.load({endless.origin}, noting());
    small.load(echo("small"), noting());
    pollUntilIdle();
    // Lifted before the checks, which allocate on this thread as well.
    largestLent = SIZE_MAX;
    // In any order, since the three run side by side.
    EXPECT_THAT(heard, testing::UnorderedElementsAre(testing::EndsWith(": no memory for the answer"),
                                                     testing::EndsWith(": no memory for the answer"), "small"));
    EXPECT_EQ(fetch({origin + "/large"}).size(), LARGE);
}

// libcurl 7.88 leaves its cookie line unended once the head and the cookies pass 8,190 bytes, and the server then
// waits for the rest of a head that never comes. What counts is the whole head: here a cookie of 2,300 bytes with an
// address that alone would fit.
TEST_F(Http, AHeadTooLongForAServerFailsUnsentAndOneThatFitsArrivesWholeWithItsCookie) {
    client.emplace(2s);
    HeadRecorder server(2300);
    fetch({server.origin + "/login"});

    // 5,000 and 2,300 bytes leave room for the rest of the head below 8,190.
    EXPECT_EQ(fetch({server.origin + "/fits", {{"pad", std::string(5000, 'a')}}}), "ok");
    ASSERT_EQ(server.heads().size(), 2u);
    EXPECT_THAT(server.heads().back(),
                testing::AllOf(testing::HasSubstr("\r\nCookie: long=bbb"), testing::EndsWith("bbb\r\n\r\n")));

    // 6,000 is too long only together with the cookie, 9,000 already by itself.
    for (const std::size_t pad : {6000, 9000}) {
        SCOPED_TRACE(pad);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(fetch({server.origin + "/long", {{"pad", std::string(pad, 'a')}}}),
                    testing::EndsWith(": the address and its cookies are too long for a server"));
        // Far below the client's two seconds, so the failure is no timeout.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    }
    // A POST's form goes in its body.
    EXPECT_EQ(fetch({server.origin + "/form", {{"pad", std::string(9000, 'a')}}, HttpRequest::Method::post}), "ok");
    // The login, the address that fitted and this form; neither of the long ones arrived.
    EXPECT_EQ(server.heads().size(), 3u);
}

TEST_F(Http, ProgressRisesToTheWholeBody) {
    std::vector<std::size_t> steps;
    // One more than the body's size, so that completion stands apart from the last progress, which
    // equals the size.
    loader.load({origin + "/large"}, {.onComplete = [&](const std::string& body) { steps.push_back(body.size() + 1); },
                                      .onProgress =
                                          [&](std::size_t loaded, std::size_t total) {
                                              EXPECT_EQ(total, LARGE);
                                              steps.push_back(loaded);
                                          }});
    pollUntilIdle();
    ASSERT_GE(steps.size(), 2u);
    // Looks for a step that is not larger than the one before it; there must be none.
    EXPECT_EQ(std::ranges::adjacent_find(steps, std::greater_equal()), steps.end());
    EXPECT_THAT(std::vector(steps.end() - 2, steps.end()), ElementsAre(LARGE, LARGE + 1));
}

TEST_F(Http, ANewerRequestAbandonsTheOlderButAPostStillArrives) {
    // Its callbacks are abandoned like those of the second request, but the post itself is still
    // carried out.
    loader.load(echo("posted", HttpRequest::Method::post), noting());
    loader.load(echo("dropped"), noting());
    loader.load(echo("kept"), noting());
    pollUntilIdle();
    EXPECT_THAT(heard, ElementsAre("kept"));
    // The post and the last request; the one in the middle never came to be served.
    EXPECT_EQ(served, 2);
}

TEST_F(Http, CallbacksEndWithTheirOwnerWhichMayDieInsideOne) {
    struct Service : Owner {
        HttpLoader loader{*this};
        // Text of this length lies on the heap and would be freed with the service, so reading it
        // later shows whether the service still lives.
        std::string name = "still here, and too long to be stored in place";
    };
    auto first = std::make_shared<Service>();
    auto second = std::make_shared<Service>();
    first->loader.load(echo("first"), {.onComplete = [&, self = first.get()](const std::string&) {
                           // Drops the last pointers to both services inside the first one's
                           // callback. The first must last until the callback returns, as its name
                           // is read below, and the second must not be called any more.
                           first.reset();
                           second.reset();
                           fail("{}", self->name);
                       }});
    second->loader.load(echo("second"), noting());
    loader.load(echo("third"), noting());
    client->settle();
    // The failure thrown in the callback is caught by the loop and does not keep the third answer
    // back.
    EXPECT_THAT(heard, ElementsAre(testing::StartsWith("guard: still here"), "third"));
}

TEST_F(Http, HundredsRunAtOnce) {
    std::deque<HttpLoader> loaders;
    // A deque leaves its elements in place as it grows, so loaders with a request under way are
    // not moved.
    for (int i = 0; i < 300; ++i) loaders.emplace_back(owner).load(echo("picture"), noting());
    pollUntilIdle();
    EXPECT_EQ(heard, std::vector<std::string>(300, "picture"));
}

TEST_F(Http, SettlingDeliversInTheOrderOfStartingAndFollowsChains) {
    HttpLoader other(owner);
    loader.load({origin + "/slow"}, noting());
    other.load(echo("quick"), {.onComplete = [&](const std::string& body) {
                   heard.push_back(body);
                   // The loader is free again before its callback runs, so the callback can start
                   // the next request on it.
                   EXPECT_FALSE(other.pending());
                   other.load(echo("chained"), noting());
               }});
    EXPECT_TRUE(client->settle());
    // The slow answer takes 50 ms, yet comes first because it was started first. The chained
    // request, begun inside a callback, is delivered by the same call.
    EXPECT_THAT(heard, ElementsAre("slow", "quick", "chained"));
    // Nothing was left to wait for, which it reports as false.
    EXPECT_FALSE(client->settle());
}

TEST_F(Http, LatencyCountsGameTime) {
    client->lockstep = true;
    client->latency = 500ms;
    loader.load(echo("late"), noting());
    loop.advanceTo(499ms);
    // Counts on the loop's clock: at 499 of the 500 ms the answer is held back, however fast the
    // server was.
    EXPECT_TRUE(loader.pending());
    // In lockstep the answer is there as soon as the loop reaches its time, with no real waiting
    // in the test.
    loop.advanceTo(500ms);
    EXPECT_THAT(heard, ElementsAre("late"));
}

TEST_F(Http, TestsCanReplaceChangeOrFailAnAnswer) {
    client->intercept = [](const HttpRequest&) { return HttpAnswer{"replaced"}; };
    EXPECT_EQ(fetch(echo("a")), "replaced");
    client->intercept = nullptr;
    client->offline = true;
    EXPECT_THAT(fetch(echo("b")), testing::EndsWith("offline"));
    // Neither the replaced answer nor the offline failure touched the server.
    EXPECT_EQ(served, 0);

    client->offline = false;
    // Here the request does go out, and only the answer is changed on its way back.
    client->tamper = [](const HttpRequest&, HttpAnswer& answer) { answer.body += "!"; };
    EXPECT_EQ(fetch(echo("c")), "c!");
}

TEST_F(Http, FilesLoadLaterAndAlsoOffline) {
    client->offline = true;
    const TemporaryFolder folder;
    const auto file = folder.path() / "cached.png";
    std::ofstream(file) << "a whole picture";
    // The file holds 15 bytes, five more than the limit of the second loader.
    HttpLoader missing(owner), limited(owner, 10);
    loader.loadFile(file, noting());
    missing.loadFile("no/such/file", noting());
    limited.loadFile(file, noting());
    // Files answer later as well, although they could be read at once, so callers see one
    // behaviour for both.
    EXPECT_THAT(heard, IsEmpty());
    client->settle();
    EXPECT_THAT(heard, ElementsAre("a whole picture", testing::StartsWith("failed"), testing::EndsWith("too large")));
}

} // namespace
} // namespace vevizir
