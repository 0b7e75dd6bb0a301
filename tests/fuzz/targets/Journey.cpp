#include "fuzz/targets/Journey.h"

#include "drive/Player.h"
#include "engine/framework/Context.h"
#include "game/event/Events.h"

#include <fmt/format.h>

namespace vevizir::fuzz {
namespace {

class Journey final : public drive::Player {
public:
    Journey() : Player({.seed = 1}, std::chrono::sys_days(std::chrono::June / 15 / 2026)) {}

    std::vector<std::string> play(const std::function<void(const std::string&, std::string&)>& onAnswer) {
        game().device.localStore->script.purchase = device::Outcome::accepted;
        game().device.localSocial->script.requestDialog = device::Outcome::accepted;
        game().http.tamper = [&](const HttpRequest& request, HttpAnswer& answer) {
            if (pathOf(request) == "/login/social" && !answer.failure) endowPlayer();
            if (answer.body.starts_with('{')) onAnswer(pathOf(request), answer.body);
        };

        std::vector<std::string> obstacles;
        for (const auto stage : {&Journey::arrive, &Journey::browse, &Journey::meetFriends, &Journey::shop,
                                 &Journey::spin, &Journey::playBonusGame, &Journey::spinForFree}) {
            try {
                (this->*stage)();
            } catch (const Failure& failure) {
                obstacles.emplace_back(failure.what());
                if (stage == &Journey::arrive) break;
            }
        }
        for (const std::string& failure : takeFailures()) obstacles.push_back(failure);
        return obstacles;
    }

private:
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
        openDestination();
        server().changePlayer({.oneSpinBeforeLevelUp = true, .oneSpinBeforeUpgrade = true});
        press("win_by_2");
        spinFor(server::Outcome::MegaWin);
    }

    void playBonusGame() {
        spinFor(server::Outcome::Bonus);
        press("BonusGame/playBtn");
        const auto pickedToTheEnd = [&] {
            for (int symbol = 0; symbol < 6; ++symbol) {
                const std::string path = fmt::format("BonusGame/SymbolClip[{}]", symbol);
                if (canTap(path)) tap(path);
            }
            wait(1s);
            return canTap("backToGameBtn");
        };
        waitFor(pickedToTheEnd);
        press("backToGameBtn");
    }

    void spinForFree() {
        spinFor(server::Outcome::Scatter);
        context().moduleBus.send(SlotEvent::CLOSE_SLOT);
        look();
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
        waitFor([&] { return canTap(path); }, 10s);
        tap(path);
        look();
    }

    // Texts are set when they are first drawn.
    void look() {
        wait(1s);
        game().stage.drawList();
    }
};

} // namespace

std::string pathOf(const HttpRequest& request) {
    const std::string address = request.url.substr(0, request.url.find('?'));
    return address.substr(std::min(address.size(), address.find('/', std::strlen("https://"))));
}

std::vector<std::string> playJourney(const std::function<void(const std::string&, std::string&)>& onAnswer) {
    return Journey().play(onAnswer);
}

const Answers& realAnswers() {
    static const Answers answers = [] {
        Answers heard;
        const auto obstacles = playJourney([&](const auto& path, const auto& body) { heard.emplace(path, body); });
        if (!obstacles.empty()) fail("the journey is held up: {}", fmt::join(obstacles, "; "));
        return heard;
    }();
    return answers;
}

} // namespace vevizir::fuzz
