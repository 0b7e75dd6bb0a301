/*
 * Runs one idle countdown that pointer and key events start over; when it runs out, the session is
 * marked expired and a restart is requested.
 */
#include "game/service/watch/ClientSessionService.h"

#include "engine/display/DisplayEvents.h"
#include "game/event/ClientEvent.h"

namespace vevizir::inline service {

namespace {

constexpr EventType SIGNS_OF_LIFE[] = {PointerEvent::MOVE, PointerEvent::PRESS, PointerEvent::RELEASE,
                                       InputEvent::KEY_DOWN, InputEvent::KEY_UP};

} // namespace

void ClientSessionService::initialize(Stage& stage) {
    if (_sessionExpired) return;
    restartTimer(stage);
    for (const EventType& input : SIGNS_OF_LIFE) listen(stage, input, [this, &stage] { restartTimer(stage); });
}

void ClientSessionService::restartTimer(Stage& stage) {
    _timer.start(IDLE_LIMIT, [this, &stage] { expire(stage); });
}

void ClientSessionService::expire(Stage& stage) {
    // The listeners go before the restart is sent, so that input cannot start the countdown again.
    unlisten(stage);
    _sessionExpired = true;
    // A guest sends false and so returns to the login screen.
    contextBus.send(ClientEvent::RESTART_APPLICATION, {key::facebook_login = !game->isGuest});
}

} // namespace vevizir::inline service
