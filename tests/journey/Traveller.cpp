/*
 * Finds the way on from whatever screen is up, and compares balances once the game is still.
 * comeToRest() looks once a second of the game's clock: it taps at most one way on, and where
 * there is none it asks restingPlace() whether this is the lobby or the slot. A place counts as
 * rest only after QUIET_TIME without a tap or an unsettled look. checkBalances() relies on that,
 * since a prize still being shown may not be in the balances yet.
 */
#include "Traveller.h"

#include "engine/framework/Context.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/PopUpLayer.h"
#include "game/kit/VTButton.h"
#include "game/model/slot/SlotModel.h"
#include "game/model/user/UserModel.h"
#include "game/popup/notice/ErrorPopUp.h"
#include "support/GameTest.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace vevizir::journey {
namespace {

constexpr auto FIRST_DAY = std::chrono::sys_days(std::chrono::June / 15 / 2026) + 12h;

constexpr Millis LOOK_INTERVAL = 1s;
// Longer than a bonus game's prize is held back and then counted up.
constexpr Millis QUIET_TIME = 6s;
// Enough for a long series of free spins with bonus games in it.
constexpr Millis PATIENCE = 60min;

// The least committing first.
constexpr std::string_view WAYS_ON[] = {"dialogCancelBtn", "dialogOkBtn", "closeBtn", "closeButton", "noThanksButton",
                                        "okBtn",           "playBtn",     "startBtn", "collectBtn",  "backToGameBtn"};

// A symbol of the bonus game that can be picked now.
bool isPick(const DisplayObject& object) {
    // symbolsBtn begins the same way, so it has to be ruled out by its name.
    return object.name.starts_with("symbol") && object.handCursor && object.name != "symbolsBtn";
}

// The offer page's own way out. Its web view lies over every pop-up, and may cover the ways out of those under it.
bool declinesOffer(const DisplayObject& object) {
    return object.name == "lineTxt" && drive::textOf(object) == "No, thank you";
}

} // namespace

Traveller::Traveller(std::uint64_t seed, std::optional<app::Disks> disks)
    : Player({.seed = seed}, FIRST_DAY, sharedByTests(), std::move(disks)) {}

Traveller::Rest Traveller::comeToRest(Login login) {
    const Millis start = game().loop.now();
    // quietSince is the last look that tapped something or found no place to rest. After a tap at
    // 10 s, the looks from 11 to 15 s may see the slot, but only the one at 16 s returns it.
    for (Millis quietSince = start; game().loop.now() - start < PATIENCE; wait(LOOK_INTERVAL)) {
        checkNoFailure();
        // This comes before tapWayOn(), which might otherwise close the pop-up and hide the error.
        if (showsError()) return Rest::errorPopUp;
        const std::optional<Rest> place = tapWayOn(login) ? std::nullopt : restingPlace();
        if (!place) quietSince = game().loop.now();
        else if (game().loop.now() - quietSince >= QUIET_TIME) return *place;
    }
    fail("there is no way on from [{}], which shows {}", fmt::join(popUps(), ", "), texts());
}

bool Traveller::tapWayOn(Login login) {
    // Listed anew on each call, and not used again once a tap is made, since the tap may take
    // parts off the screen.
    const std::vector<drive::VisiblePart> parts = drive::visibleParts();
    const auto tapFirst = [&](const auto& wanted) {
        for (const drive::VisiblePart& part : parts) {
            const std::optional<Point> point = wanted(*part.object) ? reachablePoint(part) : std::nullopt;
            if (!point) continue;
            tap(*point);
            return true;
        }
        return false;
    };
    const auto tapNamed = [&](std::string_view name) {
        return tapFirst([&](const DisplayObject& object) { return object.name == name; });
    };

    // The order of the names decides, not that of the parts: with dialogCancelBtn and dialogOkBtn
    // both up, the dialog is cancelled.
    if (std::ranges::any_of(WAYS_ON, tapNamed)) return true;
    if (tapNamed(login == Login::guest ? "playAsGuestBtn" : "facebookLoginBtn")) return true;
    // An open pop-up ends the search here, so that no symbol is picked behind it.
    if (!popUps().empty()) {
        return tapFirst([](const DisplayObject& object) { return object.className().ends_with("CloseButton"); }) ||
               tapFirst(declinesOffer);
    }
    return tapFirst(isPick);
}

std::optional<Traveller::Rest> Traveller::restingPlace() {
    // A request under way may still change the screen or the balances. The context is asked for
    // first because spinIsOver() needs it further down.
    if (!game().context() || game().http.busy() || !popUps().empty()) return std::nullopt;
    for (const drive::VisiblePart& part : drive::visibleParts()) {
        const auto* button = dynamic_cast<const IGameButton*>(part.object);
        if (button && button->name == "spinBtn" && button->enable() && reachablePoint(part) && spinIsOver()) {
            return Rest::slot;
        }
        if (button && button->name == "forwardButton" && reachablePoint(part)) return Rest::lobby;
    }
    return std::nullopt;
}

// SPIN may be lit while the last spin's wins are still being shown; what they bring is counted at their end.
bool Traveller::spinIsOver() {
    const SlotModel& slot = *context().injector.get<SlotModel>();
    // Without a result there are no wins left to show.
    return !slot.spinResult() || slot.gameStatusChecked;
}

void Traveller::checkBalances() {
    const server::PlayerSummary player = server().player();
    const UserModel& user = *context().injector.get<UserModel>();
    const auto compare = [](std::string_view what, const std::string& shown, double balance) {
        // Both sides go through formatNumber() with the same precision, so a difference that the
        // format drops goes unnoticed.
        const std::string wanted = formatNumber(balance, 2);
        if (shown != wanted) fail("{} are {}, the server's {}", what, shown, wanted);
    };
    compare("the model's coins", formatNumber(user.coins, 2), player.coins);
    compare("the model's tokens", formatNumber(user.tokens, 2), player.tokens);
    compare("the profile bar's coins", text("coinsAmountTxt"), player.coins);
    compare("the profile bar's tokens", text("tokensAmountTxt"), player.tokens);
    // The control bar is not on every screen, so it is compared only where it is seen.
    if (sees("coinsBalanceTxt")) compare("the control bar's coins", text("coinsBalanceTxt"), player.coins);
}

void Traveller::checkNoFailure() {
    const std::vector<std::string> failures = takeFailures();
    if (!failures.empty()) fail("the last guard was reached: {}", fmt::join(failures, "; "));
}

void Traveller::press(std::string_view path) {
    // The error pop-up ends the wait too, since the part may never become tappable behind it.
    waitFor([&] { return showsError() || canTap(path); });
    tap(path);
}

bool Traveller::showsError() const {
    return std::ranges::any_of(PopUpLayer::popUps(), [](const std::shared_ptr<DisplayObject>& popUp) {
        const auto* error = dynamic_cast<const popup::ErrorPopUpView*>(popUp.get());
        // A pop-up of the Wi-Fi type does not count, so comeToRest() treats it as one more screen
        // to get past.
        return error && error->popUpType != popup::ErrorPopUpView::POP_UP_TYPE_WIFI_ERROR;
    });
}

} // namespace vevizir::journey
