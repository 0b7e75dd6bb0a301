#pragma once

#include "engine/core/Current.h"
#include "engine/net/HttpLoader.h"

#include <optional>

namespace vevizir::inline engine {

// How a request ended: with a body, or with the reason why there is none.
struct HttpAnswer {
    static HttpAnswer failed(std::string reason) { return {.failure = std::move(reason)}; }
    static HttpAnswer refused(std::string reason) { return {.failure = std::move(reason), .unsafe = true}; }

    std::string body;
    std::optional<std::string> failure;
    bool unsafe = false; // the failure is this side's own refusal to go on
};

class Wire;

// Carries every HttpLoader's requests, on the loop's thread and with one cookie jar. Answers are delivered when the
// loop polls. Made after the Loop.
class HttpClient final : public Owner, public Current<HttpClient> {
public:
    // A connection that is silent for `silenceLimit`, in real time, has failed; so has one that brings less than 1 KiB
    // a second over that time.
    explicit HttpClient(Millis silenceLimit = 60s);
    ~HttpClient() override;

    // Whether any request is still to be answered.
    bool busy() const;

    // The rest is for the driver and the tests.

    // Waits for the requests in flight and delivers them, and those that they start, in the order of starting. Only
    // what the latency holds back stays. True when something was delivered.
    bool settle();

    // Makes each poll of the loop a settle() and sends one request at a time, so that a run does not depend on how
    // quick the server is.
    bool lockstep = false;
    // Game time from the start of a request to the earliest delivery of its answer.
    Millis latency{};
    // Requests fail without reaching the server; so do those that were under way.
    bool offline = false;
    // May answer a request in the server's place, which then never sees it.
    std::function<std::optional<HttpAnswer>(const HttpRequest&)> intercept;
    // May change the server's answer before it is delivered.
    std::function<void(const HttpRequest&, HttpAnswer&)> tamper;

private:
    friend class HttpLoader;

    void send(const std::shared_ptr<HttpExchange>& exchange);
    void poll();
    void launch(HttpExchange& exchange);
    void dropAbandoned();
    bool deliverArrived();
    void deliver(HttpExchange& exchange);

    std::unique_ptr<Wire> _wire;
    std::vector<std::shared_ptr<HttpExchange>> _exchanges; // in the order of starting
};

} // namespace vevizir::inline engine
