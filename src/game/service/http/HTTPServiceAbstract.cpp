/*
 * Carries one game-server request from its address to a handler. A request first drops whatever
 * was pending, then checks the address and hands it to the loader, or to a zero-delay timer that
 * reports the fault later. Each ending runs onRequestEnded before anything is handled or reported.
 * A handler can read its answer with readAnswer inside guarded, where a throw ends in
 * reportFailure, as a lost connection does by default.
 */
#include "game/service/http/HTTPServiceAbstract.h"

#include "engine/core/Log.h"
#include "game/event/ClientEvent.h"
#include "game/service/http/PlainReads.h"

namespace vevizir::inline service {

namespace {

// Why the address cannot be requested; nothing when it can.
std::optional<std::string> faultOf(const std::string& location) {
    if (url::isWellFormed(location)) return std::nullopt;
    if (location.empty()) return "HTTP TYPE ERROR: there is no address";

    const std::string shown = url::withoutSecrets(location);
    const bool leavesTheWeb = !url::scheme(location).empty() && !url::isWeb(location);
    if (leavesTheWeb) return fmt::format("HTTP SECURITY ERROR: {} is not an http or https address", shown);
    return fmt::format("HTTP ARGUMENT ERROR: {} is malformed", shown);
}

} // namespace

// {"error": {"message": "Too late"}} and {"error": "Too late"} both give "Too late".
std::optional<std::string> refusalOf(const Json& answer) {
    const Json error = answer["error"];
    if (!error.flag()) return std::nullopt;
    return error.isObject() ? error["message"].text() : error.text();
}

Json readAnswer(std::string_view text) {
    Json document = Json::parse(text);
    if (std::optional<std::string> reason = refusalOf(document)) throw ServerRefusal(std::move(*reason));
    return document;
}

void HTTPServiceAbstract::removeLoaderListeners() {
    _loader.cancel();
    _failedStart.stop();
}

void HTTPServiceAbstract::request(std::string location, FormFields variables, Method method) {
    request({std::move(location), std::move(variables), method});
}

void HTTPServiceAbstract::request(HttpRequest request) {
    // Both sources of a late result are stopped first, even when the new address turns out to be
    // faulty, so the older request cannot end in the middle of this one.
    removeLoaderListeners();
    if (auto fault = faultOf(request.url)) return failToStart(std::move(*fault));
    request.changesState = mayAct(request, *game);
    try {
        _loader.load(std::move(request), callbacks());
    } catch (const std::bad_alloc& failure) {
        failToStart(fmt::format("HTTP MEMORY ERROR: {}", failure.what()));
    }
}

HttpCallbacks HTTPServiceAbstract::callbacks() {
    // The moment is marked once, as the request leaves, and copied into the three callbacks. It
    // goes into _asked before onRequestEnded, which may start the next request: that one marks its
    // moment in callbacks of its own, and _asked still belongs to the answer handled here.
    const auto endWith = [this, asked = balances->mark()](void (HTTPServiceAbstract::*handle)(const std::string&)) {
        return [this, handle, asked](const std::string& text) {
            _asked = asked;
            onRequestEnded();
            (this->*handle)(text);
        };
    };
    return {.onComplete = endWith(&HTTPServiceAbstract::handleLoadComplete),
            .onFailure = endWith(&HTTPServiceAbstract::handleError),
            .onRefusal = endWith(&HTTPServiceAbstract::handleSecurityError)};
}

// onRequestEnded runs here too, so that a queue moves on past a post whose address cannot be
// requested.
void HTTPServiceAbstract::failToStart(std::string message) {
    _failedStart.start(0ms, [this, message = std::move(message)] {
        onRequestEnded();
        reportFailure(message);
    });
}

void HTTPServiceAbstract::handleSecurityError(const std::string& reason) {
    warn("the game server is not trusted: {}", reason);
    // The reason stays in the log: given an empty text, the default handleError sends the event
    // without its error field.
    handleError({});
}

void HTTPServiceAbstract::post(std::string location, FormFields fields) {
    fields.emplace_back("authenticity_token", game->authenticityToken);
    request(std::move(location), std::move(fields), Method::post);
}

void HTTPServiceAbstract::guarded(const Callback& steps) {
    try {
        steps();
    } catch (const std::exception& failure) {
        reportFailure(failure.what());
    }
}

void HTTPServiceAbstract::guardedSilently(const Callback& steps) {
    try {
        steps();
    } catch (const std::exception& failure) {
        warn("an answer of the game server was dropped: {}", failure.what());
    }
}

void HTTPServiceAbstract::reportFailure(const std::string& message) {
    warn("a request to the game server failed: {}", message);
    const Event failure(ClientEvent::HTTP_REQUEST_ERROR);
    moduleBus.send(message.empty() ? failure : failure.with({key::error = message}));
}

} // namespace vevizir::inline service
