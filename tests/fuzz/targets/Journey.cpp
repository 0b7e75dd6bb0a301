#include "fuzz/targets/Journey.h"

#include "drive/Player.h"
#include "engine/framework/Context.h"
#include "game/event/Events.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vevizir::fuzz {
namespace {

class Journey final : public drive::Player {
public:
    // Steps as long as a slow machine's, for more runs in the same time. A bonus game is picked to its end in some
    // 15 s; a journey that waits longer than any of its stages needs has gone astray, and ends its run sooner.
    explicit Journey(const std::shared_ptr<app::Shared>& shared)
        : Player({.seed = 1}, std::chrono::sys_days(std::chrono::June / 15 / 2026), shared) {
        frameTime = 200ms;
        patience = 20s;
    }

    // After the arrival, with which every journey begins.
    static const std::array<std::pair<std::string_view, void (Journey::*)()>, 6> STAGES;

    Trip play(const std::function<void(const std::string&, std::string&)>& onAnswer, std::string_view only) {
        game().device.localStore->script.purchase = device::Outcome::accepted;
        game().device.localSocial->script.requestDialog = device::Outcome::accepted;
        game().http.tamper = [&](const HttpRequest& request, HttpAnswer& answer) {
            if (pathOf(request) == "/login/social" && !answer.failure) endowPlayer();
            if (answer.body.starts_with('{')) onAnswer(pathOf(request), answer.body);
        };

        Trip trip;
        try {
            arrive();
            for (const auto& [name, stage] : STAGES) {
                if (only.empty() || name == only) tryStage(stage, trip);
            }
        } catch (const Failure& failure) {
            trip.obstacles.emplace_back(failure.what());
        }
        trip.failures = takeFailures();
        return trip;
    }

private:
    // A stage that cannot be finished is left for the next.
    void tryStage(void (Journey::*stage)(), Trip& trip) {
        try {
            (this->*stage)();
        } catch (const Failure& failure) {
            trip.obstacles.emplace_back(failure.what());
        }
    }

    void endowPlayer() {
        server().changePlayer({.coins = 50'000, .tokens = 5000, .level = 5, .firstTimer = false});
        server().sendGift(server::GiftKind::Coins);
        server().sendGift(server::GiftKind::Booster);
        server().offerPromotion({"Bon voyage", 100, 10, 10});
    }

    void arrive() { enterLobby(Login::facebook); }

    void browse() {
        context().contextBus.send(ClientEvent::SHOW_NEW_GIFT_POP_UP);
        press("onlyCollectButton");
        closePopUps();
        for (const EventType& show : {ClientEvent::SHOW_BADGES_POPUP, ClientEvent::SHOW_FREQUENT_FLYER_DETAILS_POPUP,
                                      ClientEvent::SHOW_LEADERBOARD_POPUP})
            visit(show, {});
    }

    void meetFriends() {
        visit(ClientEvent::SHOW_INVITE_FRIENDS_POPUP, {"FriendItem", "sendButton"});
        visit(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP, {"freeCoinsButton", "FriendItem", "sendButton"});
    }

    void shop() {
        visit(ClientEvent::SHOW_BUY_COINS_POPUP, {"package1/buyButton"});
        visit({ClientEvent::SHOW_COLLECTIONS_POPUP, {key::shoppingType = ShoppingType::COLLECTION}},
              {"collection1", "buyAllItemsButton"});
    }

    void spin() {
        enterSlot();
        server().changePlayer({.oneSpinBeforeLevelUp = true, .oneSpinBeforeUpgrade = true});
        press("win_by_2");
        spinFor(server::Outcome::MegaWin);
    }

    void playBonusGame() {
        enterSlot();
        spinFor(server::Outcome::Bonus);
        press("BonusGame/playBtn");
        const auto pickedToTheEnd = [&] {
            // Every symbol where one look at the screen shows it: the clock stands still between the taps, and a
            // symbol already picked, or picked while another is revealed, ignores its tap.
            std::vector<Point> symbols;
            for (const drive::VisiblePart& symbol : drive::findParts("BonusGame/SymbolClip")) {
                if (const auto point = reachablePoint(symbol)) symbols.push_back(*point);
            }
            for (const Point symbol : symbols) tap(symbol);
            wait(1s);
            return canTap("backToGameBtn");
        };
        waitFor(pickedToTheEnd);
        press("backToGameBtn");
    }

    void spinForFree() {
        enterSlot();
        spinFor(server::Outcome::Scatter);
        context().moduleBus.send(SlotEvent::CLOSE_SLOT);
        look();
    }

    // Unless an earlier stage has left the player there.
    void enterSlot() {
        if (!canTap("spinBtn")) openDestination();
    }

    void spinFor(server::Outcome outcome) {
        server().forceNextSpin(outcome);
        press("spinBtn");
        until(SlotEvent::SPIN_COMPLETED, 10s);
        look();
        closePopUps();
    }

    void visit(const Event& show, std::initializer_list<std::string_view> buttons) {
        context().moduleBus.send(show);
        look();
        for (const std::string_view button : buttons) press(button);
        closePopUps();
    }

    void press(std::string_view path) {
        if (const std::optional<Point> point = waitToTap(path, 10s)) tap(*point);
        else tap(path); // which fails, and says what is in the way
        look();
    }

    // Texts are set when they are first drawn.
    void look() {
        wait(1s);
        game().stage.drawList();
    }
};

const std::array<std::pair<std::string_view, void (Journey::*)()>, 6> Journey::STAGES = {
    {{"browse", &Journey::browse},
     {"meetFriends", &Journey::meetFriends},
     {"shop", &Journey::shop},
     {"spin", &Journey::spin},
     {"playBonusGame", &Journey::playBonusGame},
     {"spinForFree", &Journey::spinForFree}}};

} // namespace

std::vector<std::string_view> journeyStages() {
    std::vector<std::string_view> names;
    for (const auto& [name, stage] : Journey::STAGES) names.push_back(name);
    return names;
}

std::string pathOf(const HttpRequest& request) {
    const std::string address = request.url.substr(0, request.url.find('?'));
    return address.substr(std::min(address.size(), address.find('/', std::strlen("https://"))));
}

Trip playJourney(const std::shared_ptr<app::Shared>& shared,
                 const std::function<void(const std::string&, std::string&)>& onAnswer, std::string_view stage) {
    return Journey(shared).play(onAnswer, stage);
}

const Answers& realAnswers() {
    static const Answers answers = [] {
        Answers heard;
        const Trip trip = playJourney(std::make_shared<app::Shared>(),
                                      [&](const auto& path, const auto& body) { heard.emplace(path, body); });
        if (!trip.obstacles.empty() || !trip.failures.empty())
            fail("the journey is held up: {}; it failed: {}", fmt::join(trip.obstacles, "; "),
                 fmt::join(trip.failures, "; "));
        return heard;
    }();
    return answers;
}

} // namespace vevizir::fuzz
