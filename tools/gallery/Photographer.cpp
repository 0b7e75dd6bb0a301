/*
 * Steers the game to the state wanted for a picture and saves it. Each screenshot goes through
 * take, which also throws if the game has noted failures by then; the other methods send events,
 * force server results or close pop-ups around it.
 */
#include "Photographer.h"

#include "engine/ui/PopUpLayer.h"

namespace vevizir::gallery {

void Photographer::take(std::string_view name, Millis after) {
    wait(after);
    // Counting starts at 1: the first picture of topic "wins" is "wins-01-big-win-early.png".
    shot(_folder / fmt::format("{}-{:02}-{}.png", _topic, ++_count, name));
    if (const auto failures = takeFailures(); !failures.empty()) fail("at {}: {}", name, failures.front());
}

void Photographer::arrive(int level, double coins) {
    logIn(Login::facebook);
    server().changePlayer({.coins = coins, .tokens = 400, .level = level, .firstTimer = false});
    // The player changed on the server, so the game is left and entered again to start from the
    // new values.
    quit();
    enterLobby(Login::facebook);
    wait(10s);
}

void Photographer::takePopUp(std::string_view name, const BusPort& bus, const Event& event, Millis after) {
    bus.send(event);
    take(name, after);
    if (popUps().empty()) fail("{} did not open", name);
    PopUpLayer::removeAll();
}

void Photographer::takePopUp(std::string_view name, const std::shared_ptr<DisplayObject>& popUp, Millis after) {
    PopUpLayer::addPopUp(popUp);
    // No event opened this pop-up, so its mediator is made by hand.
    context().mediatorMap.createMediator(*popUp);
    take(name, after);
    PopUpLayer::removeAll();
}

void Photographer::takeEachPopUp() {
    while (waitFor([] { return !popUps().empty(); }, 3s)) {
        // A copy, because the list changes while the pop-up closes.
        const std::string popUp = popUps().back();
        const auto gone = [&] { return popUps().empty() || popUps().back() != popUp; };
        // One that leaves by itself within 2.5 seconds gets no picture.
        if (!waitFor(gone, 2.5s)) take(popUp);
        for (int second = 0; !gone(); ++second) {
            if (second == 30) fail("{} does not close", popUp);
            if (!pressWayOut()) waitFor(gone, 1s);
            else wait(1s);
        }
    }
}

void Photographer::pressOnTo(std::string_view popUp) {
    // At 300 ms a look this allows ten minutes.
    constexpr int MAX_LOOKS = 2000;
    for (int look = 0; !waitFor([&] { return sees(popUp); }, 300ms); ++look) {
        if (look == MAX_LOOKS) fail("{} does not come", popUp);
        pressWayOut();
    }
}

void Photographer::spin(server::Outcome outcome) {
    server().forceNextSpin(outcome);
    tap("spinBtn");
    until(SlotEvent::SPIN_COMPLETED);
}

} // namespace vevizir::gallery
