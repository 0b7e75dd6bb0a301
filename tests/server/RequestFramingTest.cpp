#include "server/http/HttpServer.h"
#include "server/http/RequestChecks.h"
#include "support/Crowd.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <thread>

namespace vevizir::server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* HOST = "Host: 127.0.0.1\r\n";
constexpr const char* FORM = "Content-Type: application/x-www-form-urlencoded\r\n";

// A request for /after, which a client may send behind another on the same connection.
const std::string AFTER = RawConnection::headStart("GET", "/after") + "\r\n";

std::string get(const std::string& target) {
    return RawConnection::headStart("GET", target) + "\r\n";
}

std::string joined(int count, const std::string& format, const std::string& separator) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? separator : "") + fmt::format(fmt::runtime(format), i);
    return text;
}

// A server that names what it was asked: the method, the path, and each parameter with a dot for each byte of its
// value.
class FramingTest : public testing::Test {
protected:
    // The answers on one connection to `bytes`, once the server has closed it or stopped sending; and whether it
    // closed it.
    std::pair<std::string, bool> exchange(const std::string& bytes) {
        RawConnection client(server.port());
        client.send(bytes);
        std::string answers = client.receive(1s);
        for (std::string more; !(more = client.receive(300ms)).empty();) answers += more;
        return {answers, client.closedWithin(200ms)};
    }

    HttpServer server{"127.0.0.1", 0, [](const Request& request) {
                          std::string asked = request.method + " " + request.path;
                          for (const auto& [name, value] : request.parameters)
                              asked += " " + name + "=" + std::string(value.size(), '.');
                          return Response{.contentType = "text/plain", .body = asked};
                      }};
};

// A request whose end is in doubt is refused, and its connection ends with it, so that no request hidden in or behind
// its body is run.
TEST_F(FramingTest, RefusesARequestWhoseFramingIsInDoubtAndEndsItsConnection) {
    struct Case {
        const char* name;
        std::string request;
        const char* status;
    };
    const std::string post = "POST / HTTP/1.1\r\n" + std::string(HOST) + FORM;
    const Case cases[] = {
        {"a length and chunks", post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + AFTER,
         "HTTP/1.1 400"},
        {"a length that hides a request",
         post + "Content-Length: 40\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + AFTER, "HTTP/1.1 400"},
        {"a coding the server does not know", post + "Transfer-Encoding: gzip\r\n\r\nabc", "HTTP/1.1 501"},
        {"chunks under another coding", post + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n" + AFTER,
         "HTTP/1.1 501"},
        {"chunks named with a space after", post + "Transfer-Encoding: chunked \r\n\r\n0\r\n\r\n" + AFTER,
         "HTTP/1.1 400"},
        {"chunks named with a tab after", post + "Transfer-Encoding: chunked\t\r\n\r\n0\r\n\r\n" + AFTER,
         "HTTP/1.1 400"},
        {"a line of a NUL, where the head would end", "GET / HTTP/1.1\r\n"s + HOST + "\0\r\n"s + AFTER, "HTTP/1.1 400"},
        {"a line of a NUL and a space", "GET / HTTP/1.1\r\n"s + HOST + "\0 \r\n"s + AFTER, "HTTP/1.1 400"},
        {"a line of a NUL among bare line ends", "GET / HTTP/1.1\nHost: a\n\0\nGET /after HTTP/1.1\nHost: a\n\n"s,
         "HTTP/1.1 400"},
        {"chunks in HTTP/1.0",
         "POST / HTTP/1.0\r\n" + std::string(FORM) + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
        {"a body larger than the server takes", post + "Content-Length: 100000\r\n\r\n" + AFTER, "HTTP/1.1 413"},
        {"chunks larger than the server takes",
         post + "Transfer-Encoding: chunked\r\n\r\n" + joined(20, "1000\r\n" + std::string(4096, 'a') + "\r\n", ""),
         "HTTP/1.1 413"},
    };
    for (const auto& [name, request, status] : cases) {
        SCOPED_TRACE(name);
        const auto started = std::chrono::steady_clock::now();
        const auto [answers, closed] = exchange(request);
        EXPECT_THAT(answers, StartsWith(status));
        EXPECT_THAT(answers, Not(HasSubstr("GET /after")));
        EXPECT_TRUE(closed);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    }
}

TEST_F(FramingTest, RefusesAHeadWhoseFieldsAreMalformed) {
    struct Case {
        const char* name;
        std::string head;
        const char* status;
    };
    const Case cases[] = {
        {"no host", "GET / HTTP/1.1\r\n", "HTTP/1.1 400"},
        {"two hosts", "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n", "HTTP/1.1 400"},
        {"a carriage return inside a value", "GET / HTTP/1.1\r\nHost: a\rX-Other: b\r\n", "HTTP/1.1 400"},
        {"a control byte in a value", "GET / HTTP/1.1\r\nHost: a\r\nX-Field: a\x01\r\n", "HTTP/1.1 400"},
        {"a space before the colon", "GET / HTTP/1.1\r\nHost: a\r\nX-Field : a\r\n", "HTTP/1.1 400"},
        {"no host in HTTP/1.0, which needs none", "GET / HTTP/1.0\r\n", "HTTP/1.1 200"},
        {"a tab in a value", "GET / HTTP/1.1\r\nHost: a\r\nX-Field: a\tb\r\n", "HTTP/1.1 200"},
        {"a NUL inside a value", "GET / HTTP/1.1\r\nHost: a\r\nX-Field: a\0b\r\nX-Next: c\r\n"s, "HTTP/1.1 400"},
        {"a NUL inside the last value", "GET / HTTP/1.1\r\nX-Field: a\r\nHost: a\0b\r\n"s, "HTTP/1.1 400"},
        {"a NUL at the end of a value", "GET / HTTP/1.1\r\nHost: a\r\nX-Field: a\0\r\n"s, "HTTP/1.1 400"},
        {"a folded line", "GET / HTTP/1.1\r\nHost: a\r\nX-Field: a\r\n b\r\nX-Next: c\r\n", "HTTP/1.1 400"},
        {"a folded last line", "GET / HTTP/1.1\r\nHost: a\r\nX-Field: a\r\n\tb\r\n", "HTTP/1.1 400"},
        {"spaces and tabs around values", "GET / HTTP/1.1\r\nHost:a\r\nX-Field: \t a \t\r\nX-Next:   c  \r\n",
         "HTTP/1.1 200"},
    };
    for (const auto& [name, head, status] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT(exchange(head + "\r\n").first, StartsWith(status));
    }
}

// The path and values are read as they are decoded, so a NUL in them would end them early for whoever reads them as C
// strings.
TEST_F(FramingTest, RefusesANulInAPathOrAValue) {
    const std::string form = "POST / HTTP/1.1\r\n" + std::string(HOST) + FORM + "Content-Length: 9\r\n\r\n";
    for (const std::string& request :
         {get("/game/game_config.json%00.png"), get("/login/guest?access_token=a%00b"), get("/?a%00b=1"),
          form + "a=b%00c&d", form + "a%00b=c&d", form + "a\0b=cd&ef"s,
          "GET /game/game_config.json\0.png HTTP/1.1\r\n"s + HOST + "\r\n", "GET\0X / HTTP/1.1\r\n"s + HOST + "\r\n",
          "GET /game/game_config.json\0 HTTP/1.1\r\n"s + HOST + "\r\n",
          "GET / HTTP/1.1\nHost: a\nX-Field: a\0\nX-Next: b\n\n"s}) {
        SCOPED_TRACE(request);
        EXPECT_THAT(exchange(request).first, StartsWith("HTTP/1.1 400"));
    }
    // What the library leaves where it decoded the target, and the NULs that it writes over bare line ends, are none.
    EXPECT_THAT(exchange(get("/a%2500?b=%25%30%30")).first, HasSubstr("GET /a%00 b=..."));
    EXPECT_THAT(exchange("GET /a HTTP/1.1\nHost: a\nX-Field: \tb \n\n").first, HasSubstr("GET /a"));

    // The body may come in pieces, and a NUL be encoded across two.
    RawConnection client(server.port());
    client.send(form + "a%0");
    std::this_thread::sleep_for(100ms);
    client.send("0b=c&d");
    EXPECT_THAT(client.receive(1s), StartsWith("HTTP/1.1 400"));
}

TEST_F(FramingTest, NamesWhatIsAllowedWhenItRefusesAMethod) {
    for (const char* method : {"HEAD", "PUT", "DELETE"}) {
        SCOPED_TRACE(method);
        const std::string answer = exchange(RawConnection::headStart(method, "/") + "\r\n").first;
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 405"));
        EXPECT_THAT(answer, HasSubstr("\r\nAllow: GET, POST\r\n"));
    }
}

// One rule decides, whatever the mix of parameters, cookies and other fields; past it a request always has its status.
TEST_F(FramingTest, ServesAHeadWithinTheLimitsAndNamesTheLimitThatAnotherPasses) {
    const int items = static_cast<int>(HEAD_ITEMS);
    const auto head = [](const std::string& query, const std::string& cookies, const std::string& fields = "") {
        return "GET /?" + query + " HTTP/1.1\r\n" + HOST + "Cookie: " + cookies + "\r\n" + fields + "\r\n";
    };
    // What fills the bytes allowed but `rest`. With a query of "a=1" and the cookie "c=", the rest of the head's
    // lines are 49 bytes.
    const auto filling = [](std::size_t rest) { return std::string(HEAD_BYTES - rest, 'v'); };
    struct Case {
        const char* name;
        std::string request;
        const char* status;
    };
    const Case cases[] = {
        {"as many items as allowed", head(joined(items / 2, "p{}=1", "&"), joined(items / 2 - 2, "c{}=1", "; ")),
         "HTTP/1.1 200"},
        {"as many bytes as allowed", head("a=1", "c=" + filling(49)), "HTTP/1.1 200"},
        {"a byte too many", head("a=1", "c=" + filling(48)), "HTTP/1.1 431"},
        {"an item too many", head(joined(items / 2, "p{}=1", "&"), joined(items / 2 - 1, "c{}=1", "; ")),
         "HTTP/1.1 431"},
        {"too many fields", head("a=1", "c=1", joined(items, "X-{}: 1\r\n", "")), "HTTP/1.1 431"},
        {"500 small cookies", head("a=1", joined(500, "c{}=1", "; ")), "HTTP/1.1 431"},
        {"5,000 small cookies", head("a=1", joined(5000, "c{}=1", "; ")), "HTTP/1.1 431"},
        {"one cookie of 16 KB", head("a=1", "c=" + std::string(16 * 1024, 'v')), "HTTP/1.1 431"},
        {"too many parameters", head(joined(items + 1, "p{}=1", "&"), "c=1"), "HTTP/1.1 414"},
        {"700 short parameters", head(joined(700, "p{}=1", "&"), "c=1"), "HTTP/1.1 414"},
        {"10,000 short parameters", head(joined(10000, "p{}=1", "&"), "c=1"), "HTTP/1.1 414"},
        {"a long target", head("a=" + filling(0), "c=1"), "HTTP/1.1 414"},
    };
    for (const auto& [name, request, status] : cases) {
        SCOPED_TRACE(name);
        const auto [answer, closed] = exchange(request);
        EXPECT_THAT(answer, StartsWith(status));
        EXPECT_EQ(closed, std::string_view(status) != "HTTP/1.1 200");
    }
    // A target that is refused before the library reads it is answered after the requests before it, whole.
    const std::string behind = get("/first") + get("/second") + head(joined(700, "p{}=1", "&"), "c=1");
    EXPECT_THAT(exchange(behind).first,
                testing::MatchesRegex("HTTP/1.1 200 .*GET /firstHTTP/1.1 200 .*GET /secondHTTP/1.1 414 .*Too long\n"));
}

} // namespace
} // namespace vevizir::server
