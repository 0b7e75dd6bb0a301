/*
 * Strings the driver's taps and waits into whole passages of play: logging in, reaching the lobby,
 * opening a slot and coming back. A passage acts, waits for the event that marks its end, and
 * where needed clears the pop-ups that would cover the next button. Each `until` goes on from
 * where the last one stopped, so events must be awaited in the order in which the game sends them.
 */
#include "drive/Player.h"

#include "engine/framework/Context.h"
#include "engine/ui/PopUpLayer.h"
#include "game/event/ClientEvent.h"
#include "game/event/SlotEvent.h"
#include "game/model/destination/DestinationModel.h"

#include <algorithm>

namespace vevizir::drive {
namespace {

// The buttons that leave a pop-up, the least committing first.
constexpr std::string_view WAYS_OUT[] = {"closeBtn",    "closeButton", "noThanksButton", "SmallCloseButton",
                                         "okBtn",       "playBtn",     "startBtn",       "collectBtn",
                                         "CloseButton", "ShareButton"};

} // namespace

void Player::logIn(Login login) {
    game().device.localSocial->script.login = device::Outcome::accepted;
    launch();
    const std::string_view button = login == Login::guest ? "playAsGuestBtn" : "facebookLoginBtn";
    // A remembered Facebook login needs no tap.
    if (const std::optional<Point> point = waitToTap(button, 100ms)) tap(*point);
    // Counts from the tap or, when there was none, from before the short wait above, so an event
    // sent during that wait is still found.
    until(ClientEvent::GAME_READY);
}

void Player::enterLobby(Login login) {
    logIn(login);
    until(ClientEvent::CHECK_FIRST_TIMER);
    closePopUps();
}

void Player::closePopUps() {
    constexpr Millis LOOK = 500ms;
    // Each round waits before it looks, which gives a further pop-up time to open, and presses one
    // button at most. Three pop-ups that close at once take four rounds, or 2 s.
    for (Millis looked{}; looked < patient(1min); looked += LOOK) {
        wait(LOOK);
        if (popUps().empty()) return;
        pressWayOut();
    }
    fail("{} does not close", popUps().back());
}

bool Player::pressWayOut() {
    const std::vector<std::shared_ptr<DisplayObject>> shown = PopUpLayer::popUps();
    if (shown.empty()) return false;
    // One look at the pop-up in front for every button.
    const std::vector<VisiblePart> parts = visibleParts(*shown.back());
    for (const std::string_view button : WAYS_OUT) {
        if (const std::optional<Point> point =
                reachablePoint(findParts(shown.back()->className() + "/" + std::string(button), parts))) {
            tap(*point);
            return true;
        }
    }
    return false;
}

void Player::openDestination(int index) {
    tap(showPoster(index));
    until(SlotEvent::SLOT_READY);
    wait(3s);
    // A pop-up over the welcome screen could make the tap on it fail, so pop-ups go first.
    closePopUps();
    if (sees("WelcomeScreen")) tap("WelcomeScreen");
    waitFor([&] { return !sees("WelcomeScreen") && canTap("spinBtn"); });
    closePopUps();
}

void Player::leaveDestination() {
    tap("ProfileBarView/backToLobbyButton");
    until(SlotEvent::CLOSE_SLOT);
    closePopUps();
}

std::string Player::showPoster(int index) {
    const DestinationList& destinations = context().injector.get<DestinationModel>()->destinations;
    if (index < 0 || index >= std::ssize(destinations)) fail("the lobby has no destination {}", index + 1);
    const std::string poster = destinations[index]->className;
    // To the first page, and forward from there.
    for (const char* arrow : {"backButton", "backButton", "forwardButton", "forwardButton"}) {
        // Looks before each press, so a poster already in view costs none. After the fourth press
        // there is no further look; the caller's tap shows whether the poster is there.
        if (canTap(poster)) break;
        tap(fmt::format("DestinationSelector/{}", arrow));
        wait(1.5s);
    }
    return poster;
}

std::vector<std::string> Player::popUps() {
    std::vector<std::string> names;
    for (const auto& popUp : PopUpLayer::popUps()) names.push_back(popUp->className());
    return names;
}

} // namespace vevizir::drive
