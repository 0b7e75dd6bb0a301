#pragma once

#include "engine/core/Failure.h"
#include "engine/core/Timer.h"
#include "engine/framework/Actor.h"
#include "engine/json/Json.h"
#include "engine/net/HttpLoader.h"
#include "game/model/game/GameModel.h"
#include "game/model/user/BalanceBook.h"

namespace vevizir::inline service {

// The server understood a request and refused it. The message is the server's own.
class ServerRefusal : public Failure {
public:
    using Failure::Failure;
};

// Why the server refused the request that this answers; nothing when it did not. A refusal has a top-level `error`
// that counts as true. Most endpoints give an object with the reason as its `message`; the spin and the souvenir
// purchase give the reason as a plain text.
std::optional<std::string> refusalOf(const Json& answer);

// The document of a game-server answer. Throws a ServerRefusal when it is a refusal, and a Failure when the text is
// not JSON.
Json readAnswer(std::string_view text);

// Base of every service that talks to the game server. It has one request under way at a time: a newer one abandons
// the older. Failures become HTTP_REQUEST_ERROR on the module bus.
//
//     void SomeService::handleLoadComplete(const std::string& answer) {
//         guarded([&] {
//             model->value = readAnswer(answer).required("Data")["value"].number();
//             contextBus.send(SomeEvent::DATA_RECEIVED);
//         });
//     }
class HTTPServiceAbstract : public Actor {
public:
    // The largest answer of the game server, in bytes: past it the request fails as one that brings no answer. It holds
    // 20,000 free gifts of some 190 bytes each, or 35,000 ranked friends of some 120; the largest answer of the local
    // server is 15 KB. Read as JSON, an answer of this size takes at most some 150 MB, where the 64 MB that a package
    // may have would take gigabytes.
    static constexpr std::size_t MAX_ANSWER_BYTES = 4 << 20;

    // Drops the answer of the pending request. A request that has ended needs no such call.
    void removeLoaderListeners();

protected:
    using Method = HttpRequest::Method;

    // The variables are the query of a GET and the form of a POST. A request that cannot even be started is reported
    // whatever `handleError` does, but never inside this call: the caller may be about to put up a waiting notice.
    // Whether it goes on a connection of its own is decided here, by `plainReads()`, whatever `changesState` says.
    void request(std::string location, FormFields variables = {}, Method method = Method::get);
    void request(HttpRequest request);
    // A POST with the login's `authenticity_token` as its last field.
    void post(std::string location, FormFields fields = {});

    // Runs first when a request has ended, whether well or not.
    virtual void onRequestEnded() {}
    virtual void handleLoadComplete(const std::string& answer) = 0;
    // No answer came. Unless replaced, it reports the failure.
    virtual void handleError(const std::string& reason) { reportFailure(reason); }
    // The server is not to be trusted. It counts as an error without a reason.
    void handleSecurityError(const std::string& reason);

    // Runs the steps that handle an answer and reports any failure among them, also one in a listener of an event that
    // they send. What they had stored by then stays.
    void guarded(const Callback& steps);
    // The same for an answer whose failures the player is not told of.
    void guardedSilently(const Callback& steps);
    // An empty message is left out of the event.
    virtual void reportFailure(const std::string& message);

    // When the request left whose answer is being handled.
    const BalanceBook::Moment& asked() const { return _asked; }

    Inject<GameModel> game{*this};
    Inject<BalanceBook> balances{*this};

private:
    HttpCallbacks callbacks();
    void failToStart(std::string message);

    HttpLoader _loader{*this, MAX_ANSWER_BYTES};
    BalanceBook::Moment _asked;
    Timer _failedStart{*this};
};

} // namespace vevizir::inline service
