/*
 * Plays the game by drawing one weighted action after another, and after each one checks that
 * nothing has reached the loop's last guard. An action notes itself before it acts, which also
 * files the journal's new entries under the action before it. From time to time, and at the end,
 * the game is brought to rest and its balances are compared with the server's. The choices come
 * from _chance, so a draw that is added, left out or moved changes the rest of a seed's run.
 */
#include "RandomPlayer.h"

#include "app/Options.h"
#include "engine/display/TextField.h"
#include "game/event/ClientEvent.h"
#include "game/service/watch/ClientSessionService.h"
#include "server/world/World.h"

#include <fmt/ranges.h>

namespace vevizir::journey {
namespace {

using server::Outcome;

constexpr std::size_t ACTIONS_REMEMBERED = 40;

} // namespace

struct RandomPlayer::Action {
    int weight;
    void (RandomPlayer::*perform)();
};

// The weights add up to 1000, so each is a share in thousandths: 400 makes four draws in ten a tap
// on a control, before the fallbacks of typeSomething() and spin() add to them.
const RandomPlayer::Action RandomPlayer::ACTIONS[] = {
    {400, &RandomPlayer::tapControl},   {40, &RandomPlayer::tapTwice},    {50, &RandomPlayer::tapAnywhere},
    {20, &RandomPlayer::holdControl},   {30, &RandomPlayer::dragControl}, {20, &RandomPlayer::hoverAndWheel},
    {20, &RandomPlayer::typeSomething}, {120, &RandomPlayer::spin},       {250, &RandomPlayer::pause},
    {12, &RandomPlayer::changeLatency}, {5, &RandomPlayer::goOffline},    {2, &RandomPlayer::idle},
    {5, &RandomPlayer::switchWindows},  {3, &RandomPlayer::drawFrame},    {3, &RandomPlayer::relaunch},
    {20, &RandomPlayer::restAndCheck},
};

// The first launch goes through relaunch() too, and so gets the same hooks as the later ones.
// _wasReady is still false then, so no player is changed on the server.
RandomPlayer::RandomPlayer(std::uint64_t seed, Login login)
    : Traveller(seed), _chance(seed), _login(login),
      _lastLevel(static_cast<int>(sharing().worlds->read(app::shareFolder() / "world")->levels.size())) {
    frameTime = 200ms;
    relaunch();
}

void RandomPlayer::play(int actions) {
    int totalWeight = 0;
    for (const Action& action : ACTIONS) totalWeight += action.weight;

    for (; _actionsDone < actions; ++_actionsDone) {
        const Action* action = ACTIONS;
        // The lot loses each weight that it passes: 445 passes tapControl with 45 left and
        // tapTwice with 5 left, and stops at tapAnywhere. It starts below the total, so the walk
        // ends inside the array.
        for (int lot = _chance.below(totalWeight); lot >= action->weight; ++action) lot -= action->weight;
        (this->*action->perform)();

        checkNoFailure();
        // Three times in four, play goes on with the error pop-up up, so that input is tried there
        // as well.
        if (showsError() && oneIn(4)) restAndCheck();
    }
    restAndCheck();
}

std::string RandomPlayer::lastActions() {
    // Otherwise what followed the last action, and may explain the failure, would be left out.
    readJournal();
    return fmt::to_string(fmt::join(_lastActions, "\n"));
}

void RandomPlayer::tapControl() {
    const Point point = pointOnControl();
    note("tap " + nameAt(point));
    tap(point);
}

void RandomPlayer::tapTwice() {
    const Point point = pointOnControl();
    note("tap twice on " + nameAt(point));
    tap(point);
    wait(oneOf<Millis>({0ms, 100ms, 300ms}));
    tap(point);
}

void RandomPlayer::tapAnywhere() {
    const Point point = randomPoint();
    note(fmt::format("tap {:.0f} {:.0f}, on {}", point.x, point.y, nameAt(point)));
    tap(point);
}

void RandomPlayer::holdControl() {
    const Point point = pointOnControl();
    Input& input = game().stage.input;
    note("hold " + nameAt(point));
    input.press(point);
    wait(2s);
    input.release(point);
}

void RandomPlayer::dragControl() {
    const Point from = oneIn(2) ? randomPoint() : pointOnControl();
    note("drag from " + nameAt(from));
    drag(from, randomPoint());
}

void RandomPlayer::hoverAndWheel() {
    note("hover and wheel");
    hover(randomPoint());
    wheel(oneOf({-400, -40, 40, 400}));
}

void RandomPlayer::typeSomething() {
    // Without a focused field the draw becomes a tap, which may give one the focus for a later
    // draw.
    if (!game().stage.input.focus()) return tapControl();
    const std::string_view text = oneOf<std::string_view>({"a", "el", "Ál", "\b\b\b\b", "<b>&", "%(\\", "語", "\n"});
    note(fmt::format("type {:?}", text));
    type(text);
}

void RandomPlayer::spin() {
    if (!canTap("spinBtn")) return tapControl();
    note("spin");
    tap("spinBtn");
    wait(oneOf<Millis>({0s, 1s, 3s, 4s}));
}

void RandomPlayer::pause() {
    const Millis time = oneOf<Millis>({20ms, 100ms, 300ms, 600ms, 1s, 2s, 4s});
    note(fmt::format("wait {}", time.count()));
    wait(time);
}

void RandomPlayer::changeLatency() {
    game().http.latency = oneOf<Millis>({0s, 0s, 0s, 100ms, 700ms, 3s, 8s});
    note(fmt::format("latency {}", game().http.latency.count()));
}

void RandomPlayer::goOffline() {
    note("offline");
    setOnline(false);
    // One to three steps: the lot is 0, 1 or 2, and 0 still makes one.
    for (int step = _chance.below(3); step >= 0; --step) oneIn(2) ? pause() : tapAnywhere();
    note("online");
    setOnline(true);
}

void RandomPlayer::idle() {
    note("idle");
    // Timers keep their moments, however long the steps.
    const Millis usualFrameTime = std::exchange(frameTime, 1min);
    for (Millis passed{}; passed < ClientSessionService::IDLE_LIMIT; passed += frameTime) wait(frameTime);
    frameTime = usualFrameTime;
}

void RandomPlayer::switchWindows() {
    const EventType change = oneOf({StageEvent::ACTIVATE, StageEvent::DEACTIVATE});
    note(std::string(change.value));
    game().loop.guard([&] { game().stage.raise(change); });
}

void RandomPlayer::drawFrame() {
    note("draw");
    screen();
}

void RandomPlayer::relaunch() {
    const int days = oneOf({0, 0, 1, 1, 2, 40});
    note(fmt::format("relaunch {}", days));
    // note() has just read the journal, so _wasReady is up to date here. A launch that never got
    // ready may have left no player to change.
    if (_wasReady) changePlayerOnServer();
    const Millis latency = game().http.latency;
    quit(std::chrono::days(days));

    // Both flags tell of one launch only, so they are cleared before launch() can send its first
    // request.
    _wasReady = _answerWasLost = false;
    game().http.latency = latency;
    // Once set, the flag stays until the next launch, since a single lost answer may leave the
    // game behind the server for long after.
    game().http.tamper = [this](const HttpRequest&, const HttpAnswer& answer) {
        _answerWasLost |= answer.failure == "offline";
    };
    game().http.intercept = [this](const HttpRequest& request) {
        if (request.url.find("/slot/spin") != std::string::npos) rigSpin();
        return std::nullopt;
    };
    game().device.localSocial->script.login =
        _login == Login::guest ? device::Outcome::cancelled : device::Outcome::accepted;
    launch();
}

// So that rare screens come up.
void RandomPlayer::rigSpin() {
    // These draws are independent, so one spin may get several of the changes. Three spins in four
    // keep the outcome that the server draws.
    if (oneIn(20)) server().changePlayer({.oneSpinBeforeLevelUp = true});
    if (oneIn(80)) server().changePlayer({.oneSpinBeforeUpgrade = true});
    if (!oneIn(4)) return;
    const Outcome outcome = oneOf(
        {Outcome::SmallWin, Outcome::BigWin, Outcome::MegaWin, Outcome::FiveInARow, Outcome::Bonus, Outcome::Scatter});
    // As stops, since not every outcome can be had on the lines that are played.
    server().forceNextSpin(server().findStops(server().player().destination, outcome));
}

// So that shortages, later destinations, gifts and promotions come up.
void RandomPlayer::changePlayerOnServer() {
    // Each change has a draw of its own, so a relaunch may bring none of them or all. 5e4 stands
    // twice in its list and so has two chances in six.
    if (oneIn(2)) server().changePlayer({.coins = oneOf({0.0, 3.0, 500.0, 5e4, 5e4, 5e6})});
    if (oneIn(2)) server().changePlayer({.tokens = oneOf({0, 2, 40, 2000})});
    if (oneIn(6)) server().changePlayer({.level = std::min(server().player().level + 3, _lastLevel)});
    if (oneIn(6)) server().offerPromotion({.title = "Welcome back", .coins = oneOf({0, 700}), .tokens = 5});
    while (oneIn(2)) server().sendGift(oneOf({server::GiftKind::Coins, server::GiftKind::Booster}), !oneIn(4));
}

// The balances may lag only where play is not at rest: from a bet until its outcome is shown, while the welcome screen,
// a bonus game's results or a completed collection hold a prize back, and behind the error pop-up.
void RandomPlayer::restAndCheck() {
    note("come to rest");
    if (comeToRest(_login) == Rest::errorPopUp) {
        // Only an answer lost offline excuses the pop-up. The way on is then a relaunch, and there
        // are no balances to compare.
        if (!_answerWasLost) fail("the error pop-up is up, though every request was answered");
        return relaunch();
    }
    readJournal();
    // After a lost answer the game may ask for what no longer fits the server's state, so a
    // refusal counts only without one.
    for (const server::ReceivedRequest& request : server().requests()) {
        if (request.refused && !_answerWasLost) fail("the server has refused {} {}", request.path, request.parameters);
    }
    checkBalances();
}

void RandomPlayer::readJournal() {
    // The entries belong to the action noted last. Before the first note there is none to add them
    // to, but GAME_READY is looked for all the same.
    for (const Journal::Entry& entry : game().loop.journal.entries) {
        _wasReady |= entry.text == ClientEvent::GAME_READY.value;
        const bool isNoise = entry.kind == Journal::Kind::sound || entry.text.starts_with("sound_");
        if (!isNoise && !_lastActions.empty()) _lastActions.back() += " | " + entry.text;
    }
    forget();
}

void RandomPlayer::note(std::string action) {
    // This comes first, or the events of the action before would be filed under the new one.
    readJournal();
    _lastActions.push_back(fmt::format("{} at {:.0f} ms: {}", _actionsDone, game().loop.now().count(), action));
    if (_lastActions.size() > ACTIONS_REMEMBERED) _lastActions.pop_front();
}

// A control is something that listens, and that a tap in its middle reaches.
Point RandomPlayer::pointOnControl() {
    // Draws without putting back: the part drawn is swapped to the end and removed, so each is
    // tried once at most and the loop ends.
    std::vector<drive::VisiblePart> parts = drive::visibleParts();
    while (!parts.empty()) {
        std::swap(parts[_chance.below(static_cast<int>(parts.size()))], parts.back());
        const drive::VisiblePart part = parts.back();
        parts.pop_back();
        // A text field counts even without a listener, as a tap may give it the focus.
        const bool listens = part.object->listenerCount() > 0 || dynamic_cast<const TextField*>(part.object);
        // The tap may land on a child of the part, hence isWithin(). A part whose middle is
        // covered by something else is passed over.
        if (listens && game().stage.input.targetAt(part.area.centre()).isWithin(*part.object))
            return part.area.centre();
    }
    return randomPoint();
}

Point RandomPlayer::randomPoint() {
    return {Stage::WIDTH * _chance.next(), Stage::HEIGHT * _chance.next()};
}

} // namespace vevizir::journey
