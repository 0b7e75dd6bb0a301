#include "engine/core/Text.h"
#include "game/model/slot/SlotModel.h"
#include "support/Crowd.h"
#include "support/GameTest.h"

#include <atomic>
#include <optional>

namespace vevizir {
namespace {

using namespace testing;

// Stands between the game and its server on 127.0.0.1, and keeps the game's connections open. It passes each request
// on and its answer back, except that the first request at a path that begins with `dropped` is passed on and then met
// with a closed connection instead of its answer, as from a server that dropped an idle connection once it had acted.
class DroppingProxy {
public:
    DroppingProxy(int serverPort, std::string dropped)
        : _serverPort(serverPort), _serverHost(fmt::format("127.0.0.1:{}", serverPort)), _dropped(std::move(dropped)) {
        _host = fmt::format("127.0.0.1:{}", _listener.port);
        origin = "http://" + _host;
        _accepting = std::jthread([this](const std::stop_token& stop) { accept(stop); });
    }
    ~DroppingProxy() {
        _accepting.request_stop();
        _accepting.join();
        _relays.clear(); // stops and joins them
    }

    std::string origin;
    std::atomic<int> seen = 0; // requests at the dropped path that arrived whole

private:
    static constexpr auto SLICE = std::chrono::milliseconds(20);
    static constexpr auto ANSWER_TIME = std::chrono::seconds(10);

    void accept(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = _listener.socket, .events = POLLIN};
            if (poll(&waiting, 1, SLICE.count()) != 1) continue;
            const int game = ::accept(_listener.socket, nullptr, nullptr);
            _relays.emplace_back([this, game](const std::stop_token& stop) {
                relay(stop, game);
                close(game);
            });
        }
    }

    void relay(const std::stop_token& stop, int game) {
        RawConnection server(_serverPort);
        for (std::string request; receive(stop, game, request); request.clear()) {
            const bool atDropped = request.substr(request.find(' ') + 1).starts_with(_dropped);
            server.send(request);
            const std::string answer = server.receive(ANSWER_TIME);
            if (atDropped && seen++ == 0) return;
            const std::string redirected = redirect(answer);
            ::send(game, redirected.data(), redirected.size(), MSG_NOSIGNAL);
        }
    }

    // The server names itself in its documents by the local address of the connection, whatever the Host header
    // says, and so would send the game past the proxy.
    std::string redirect(const std::string& answer) const {
        const std::size_t headEnd = answer.find("\r\n\r\n") + 4;
        std::string head = answer.substr(0, headEnd);
        std::string body = answer.substr(headEnd);
        const std::string lowerHead = toLower(head);
        if (lowerHead.find("application/json") == head.npos) return answer;
        for (std::size_t at = body.find(_serverHost); at != body.npos; at = body.find(_serverHost, at + _host.size()))
            body.replace(at, _serverHost.size(), _host);
        const std::size_t length = lowerHead.find("content-length:") + 15;
        head.replace(length, head.find("\r\n", length) - length, " " + std::to_string(body.size()));
        return head + body;
    }

    // False when the game closed the connection, or the proxy is stopping, before the request was whole.
    static bool receive(const std::stop_token& stop, int game, std::string& request) {
        while (!RawConnection::isWhole(request)) {
            if (stop.stop_requested()) return false;
            pollfd readable{.fd = game, .events = POLLIN};
            if (poll(&readable, 1, SLICE.count()) != 1) continue;
            char bytes[4096];
            const ssize_t count = recv(game, bytes, sizeof bytes, 0);
            if (count <= 0) return false;
            request.append(bytes, static_cast<std::size_t>(count));
        }
        return true;
    }

    int _serverPort;
    std::string _serverHost; // as the server names itself
    std::string _host;       // the proxy's
    std::string _dropped;
    LoopbackListener _listener;
    std::jthread _accepting;
    std::vector<std::jthread> _relays; // touched by `_accepting` only, until it has ended
};

class ClosedConnection : public GameTest {
protected:
    // A returning player past the tutorials, in the lobby, whose game speaks to its server through the proxy.
    void enterThroughProxy(const std::string& dropped) {
        logIn();
        server().changePlayer({.firstTimer = false});
        quit();
        proxy.emplace(server().port(), dropped);
        game().settings->CONFIG_DATA_URL = proxy->origin + server().configUrl().substr(server().origin().size());
        enterLobby();
    }

public: // the cases' actions
    void spin() {
        openDestination();
        server().forceNextSpin(server::Outcome::NoWin);
        expected = server().player();
        expected.coins -= model<SlotModel>().totalBet();
        tap("spinBtn");
    }

    void buyTokens() {
        expected = server().player();
        for (const char* button : {"buyTokensBtn", "package7/buyButton", "dialogOkBtn"}) {
            waitFor([&] { return canTap(button); });
            tap(button);
        }
    }

protected:
    std::optional<DroppingProxy> proxy;
    server::PlayerSummary expected; // on the server, once the action has been taken once
};

// The transport may send a request again on a connection of its own when one that it reused closes unanswered. That
// doubles what the server does for a spin or a post, while the player sees it fail.
TEST_F(ClosedConnection, ARequestOnWhichTheServerActsReachesItOnceAndEndsInTheErrorPopUp) {
    const struct {
        const char* path;
        void (ClosedConnection::*act)();
    } cases[] = {{"/slot/spin", &ClosedConnection::spin}, {"/shop/receipt", &ClosedConnection::buyTokens}};

    for (const auto& [path, act] : cases) {
        SCOPED_TRACE(path);
        enterThroughProxy(path);
        server().forgetRequests();
        (this->*act)();
        waitFor([&] { return !popUps().empty() && popUps().back() == "ErrorPopUpView"; }, 10s);

        EXPECT_EQ(proxy->seen, 1);
        EXPECT_EQ(requestsTo(path).size(), 1u);
        EXPECT_EQ(server().player().coins, expected.coins);
        EXPECT_THAT(popUps(), Contains("ErrorPopUpView"));
        if (sees("ErrorPopUpView")) {
            EXPECT_EQ(text("ErrorPopUpView/titleTxt"), "CONNECTION FAILURE");
        }
        quit();
    }
}

} // namespace
} // namespace vevizir
