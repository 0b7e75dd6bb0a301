/*
 * Queues requests, hands them to the Wire and delivers their answers from the loop's poll. send()
 * either settles an answer at once, as for a refused address, or leaves the exchange to be
 * launched; in both cases the callbacks wait for deliverArrived(). An exchange stays in _exchanges
 * until dropAbandoned() finds it no longer wanted, which is also how a delivered one leaves. In
 * lockstep, poll() turns into settle(), which starts and awaits one request after another.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Text.h"
#include "engine/net/Wire.h"

namespace vevizir::inline engine {
namespace {

bool posts(const HttpRequest& request) {
    return request.method == HttpRequest::Method::post;
}

// "POST http://host/path id=7 access_token=***". The driver prints the journal, so it holds no token, nor a long value,
// which may have one inside.
std::string journalLine(const HttpRequest& request) {
    constexpr std::size_t LONGEST_VALUE_SHOWN = 60;
    std::string line = (posts(request) ? "POST " : "GET ") + url::withoutSecrets(request.url);
    // Folding the fields into the address first puts its own query and a POST's form through the
    // same masking. Lengths are those of the decoded values: 60 bytes are shown, 61 are hidden.
    for (const auto& [name, value] : url::query(url::withQuery(request.url, request.fields))) {
        const bool hidden = toLower(name).ends_with("token") || value.size() > LONGEST_VALUE_SHOWN;
        line += fmt::format(" {}={}", name, hidden ? "***" : value);
    }
    return line;
}

template <class Function, class... Args>
void notify(const HttpExchange& exchange, const Function& callback, const Args&... args) {
    // Calling an empty std::function would throw, so a callback that was not given is skipped.
    if (callback) Loop::current().guard([&] { exchange.owner.call([&] { callback(args...); }); });
}

void reportProgress(HttpExchange& exchange, std::size_t loaded, std::size_t total) {
    // Only growth is reported: sizes of 100, 100 and 250 make two calls, and an empty body makes
    // none.
    if (!exchange.wanted() || loaded <= exchange.reportedSize) return;
    exchange.reportedSize = loaded;
    notify(exchange, exchange.callbacks.onProgress, loaded, total);
}

} // namespace

HttpClient::HttpClient(Millis silenceLimit) : _wire(std::make_unique<Wire>(silenceLimit)) {
    listen(Loop::current(), LoopEvent::POLL, [this] { poll(); });
}

HttpClient::~HttpClient() {
    // Members are destroyed in reverse order of declaration, so without this line _exchanges would
    // go first.
    _wire.reset(); // before the exchanges that it points to
}

bool HttpClient::busy() const {
    return !_exchanges.empty();
}

void HttpClient::send(const std::shared_ptr<HttpExchange>& exchange) {
    Loop& loop = Loop::current();
    const HttpRequest& request = exchange->request;
    // A file's answer is exempt from the latency, but it still waits for the next delivery.
    exchange->due = loop.now() + (exchange->local ? Millis() : latency);
    _exchanges.push_back(exchange);
    if (exchange->local) return;

    if (loop.journal.recording) loop.record(Journal::Kind::request, journalLine(request));
    // The first case that applies sets the answer, and an exchange with an answer is never
    // launched. `intercept` therefore sees only requests that passed the checks above it.
    if (!url::isWeb(request.url)) exchange->answer = HttpAnswer::refused("not an http or https address");
    else if (_wire->headBound(request) > HttpRequest::LONGEST_HEAD)
        exchange->answer = HttpAnswer::failed("the address and its cookies are too long for a server");
    else if (offline) exchange->answer = HttpAnswer::failed("offline");
    else if (intercept) exchange->answer = intercept(request);
    // In lockstep the start is left to settle(), which waits for each request before it launches
    // the next.
    if (!lockstep) launch(*exchange);
}

// May be called repeatedly for one exchange, as poll() does: those answered or already on the wire
// are passed over.
void HttpClient::launch(HttpExchange& exchange) {
    if (!exchange.answer && !_wire->carries(exchange)) _wire->start(exchange);
}

void HttpClient::poll() {
    if (lockstep) {
        settle();
        return;
    }
    dropAbandoned();
    for (const auto& exchange : _exchanges) launch(*exchange);
    _wire->pump();
    // A request that an answer has started leaves now, not a frame later.
    if (deliverArrived()) _wire->pump();
}

bool HttpClient::settle() {
    // Another round follows each one that delivered something, since its callbacks may have sent
    // more. `delivered` turns true only after such a round, so a first round without a delivery
    // returns false.
    for (bool delivered = false;; delivered = true) {
        dropAbandoned();
        for (const auto& exchange : _exchanges) {
            if (exchange->answer) continue;
            launch(*exchange);
            _wire->waitFor(*exchange);
        }
        if (!deliverArrived()) return delivered;
    }
}

void HttpClient::dropAbandoned() {
    std::erase_if(_exchanges, [this](const std::shared_ptr<HttpExchange>& exchange) {
        // A POST that nobody wants any more is kept until it has its answer, so that it still gets
        // sent.
        const bool stillToPost = posts(exchange->request) && !exchange->answer;
        if (exchange->wanted() || stillToPost) return false;
        // The wire points to the exchange, so it has to let go before the entry is erased.
        _wire->abort(*exchange);
        return true;
    });
}

bool HttpClient::deliverArrived() {
    bool delivered = false;
    // Over a copy, since the callbacks start further requests.
    for (const auto& exchange : std::vector(_exchanges)) {
        // Asked at each turn, because a callback earlier in this loop may have cancelled a later
        // exchange. The latency holds back progress as well as the answer.
        if (!exchange->wanted() || exchange->due > Loop::current().now()) continue;
        if (exchange->answer) {
            deliver(*exchange);
            delivered = true;
        } else {
            reportProgress(*exchange, exchange->received.size(), exchange->expectedSize);
        }
    }
    dropAbandoned();
    return delivered;
}

void HttpClient::deliver(HttpExchange& exchange) {
    HttpAnswer& answer = *exchange.answer;
    // Checked again here for requests that were under way when `offline` was set. `tamper` runs
    // before the failure is looked at, so it can turn success into failure or the reverse.
    if (!exchange.local && offline) answer = HttpAnswer::failed("offline");
    if (!exchange.local && tamper) tamper(exchange.request, answer);

    // Brings the progress up to the full size before completion, unless that size was already
    // reported.
    if (!answer.failure) reportProgress(exchange, answer.body.size(), answer.body.size());
    // Closing comes before the final callback, so pending() is already false inside it and the
    // callback can start a new request on the same loader.
    if (std::exchange(exchange.closed, true)) return; // abandoned by its progress callback

    if (answer.failure) {
        const std::string reason = url::withoutSecrets(exchange.request.url) + ": " + *answer.failure;
        trace("request failed: {}", reason);
        const HttpCallbacks& callbacks = exchange.callbacks;
        notify(exchange, answer.unsafe && callbacks.onRefusal ? callbacks.onRefusal : callbacks.onFailure, reason);
    } else {
        notify(exchange, exchange.callbacks.onComplete, answer.body);
    }
}

} // namespace vevizir::inline engine
