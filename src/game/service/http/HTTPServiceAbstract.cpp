#include "game/service/http/HTTPServiceAbstract.h"

#include "engine/core/Log.h"
#include "game/event/ClientEvent.h"

namespace vevizir::inline service {

Json readAnswer(std::string_view text) {
    Json document = Json::parse(text);
    if (const Json error = document["error"]; error.flag()) throw ServerRefusal(error["message"].text());
    return document;
}

void HTTPServiceAbstract::request(std::string location, FormFields variables, Method method) {
    const auto onComplete = [this](const std::string& answer) {
        onRequestEnded();
        handleLoadComplete(answer);
    };
    const auto onFailure = [this](const std::string& reason) {
        onRequestEnded();
        handleError(reason);
    };
    _loader.load({std::move(location), std::move(variables), method},
                 {.onComplete = onComplete, .onFailure = onFailure});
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
    moduleBus.send(ClientEvent::HTTP_REQUEST_ERROR, {key::error = message});
}

} // namespace vevizir::inline service
