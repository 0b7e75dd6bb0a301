/*
 * Holds the stories that the gallery photographs, one function for each topic. A topic brings its
 * player to a starting point, mostly through arrive, then alternates between steering the game and
 * calling take. The pauses matter as much as the taps: they decide which moment of an animation is
 * caught. Pop-ups that one event opens go through takePopUp, while screens that need a tap first
 * are opened and removed by hand. The table at the end gives the topics to the caller through
 * topics.
 */
#include "Photographer.h"

#include "engine/ui/PopUpLayer.h"
#include "game/model/Models.h"
#include "game/outcome/popup/FiveInARowPopUp.h"
#include "game/shell/module/ModuleLoaderServices.h"
#include "game/social/invite/InviteFriendsChallengePopUp.h"

namespace vevizir::gallery {
namespace {

using server::Outcome;
using Login = drive::Player::Login;

constexpr int EVERYTHING_OPEN = 30; // a level
// Used as a count and, less one, as the index of the last poster.
constexpr int DESTINATIONS = 6;

void firstVisit(Photographer& p) {
    p.launch();
    p.take("login", 3s);
    p.tap("facebookLoginBtn");
    p.take("social-login", 1s);
    p.tap("dialogCancelBtn");
    p.wait(1s);
    // Slow replies keep the loading screens up long enough to be pictured; the delay is taken away
    // again once the slot is ready.
    p.game().http.latency = 500ms;
    p.tap("playAsGuestBtn");
    p.take("loader", 2s);
    p.until(ClientEvent::CHECK_FIRST_TIMER);
    p.take("welcome", 5s);
    p.closePopUps();
    p.take("lobby-hint", 2s);
    p.tap(p.showPoster(0));
    p.take("destination-loader", 900ms);
    p.until(SlotEvent::SLOT_READY);
    p.game().http.latency = 0ms;
    p.wait(3s);
    p.tap("WelcomeScreen");
    p.take("spin-hint", 2s);
    for (const auto& hint : {ClientEvent::SHOW_MAX_BET_TUTORIAL, ClientEvent::SHOW_BOOSTERS_TUTORIAL}) {
        // Clears the hint on show and gives it a second to go, so that each picture holds one
        // hint.
        p.context().moduleBus.send(ClientEvent::HIDE_TUTORIAL);
        p.wait(1s);
        p.context().moduleBus.send(hint);
        p.take(hint.value, 2s);
    }
}

void greetings(Photographer& p) {
    // The promotion and gifts are set up after this has ended, so they are still waiting when the
    // player logs in again below.
    p.arrive(EVERYTHING_OPEN);
    p.server().offerPromotion({"Bon voyage", 2500});
    p.server().sendGift(server::GiftKind::Coins);
    p.server().sendGift(server::GiftKind::Booster);
    p.server().sendGift(server::GiftKind::Coins, false);
    p.quit(24h);
    // Only logs in, whereas arrive goes on through enterLobby and so ends past the greetings that
    // this topic is after.
    p.logIn(Login::facebook);
    p.take("daily-bonus-counted", 16s);
    p.takeEachPopUp();

    // Fetched after the login and used only up to the next quit.
    const BusPort& bus = p.context().contextBus;
    // The last of six, index 5; at throws if the model holds fewer.
    const auto& newest = p.context().injector.get<DestinationModel>()->destinations.at(DESTINATIONS - 1);
    p.takePopUp("new-destination", bus, {ClientEvent::SHOW_NEW_DESTINATION_POP_UP, {key::destination = newest}});
    // Set before the quit, so that it is in place when the player logs in again.
    p.options().settings.promoExpired = "true";
    p.quit();
    p.logIn(Login::facebook);
    p.takeEachPopUp();
}

void lobby(Photographer& p) {
    p.arrive(12, 987'654'321);
    p.take("lobby");
    // Bringing up the last poster is what turns to the second page.
    p.showPoster(DESTINATIONS - 1);
    p.take("second-page");
    p.tap("levelButton");
    p.take("level-sign", 1s);
    p.hover({480, 100});

    // As in arrive, the change is followed by leaving and entering again. The context is asked for
    // only after that.
    p.server().changePlayer({.frequentFlyerStatus = "platinum"});
    p.quit();
    p.enterLobby(Login::facebook);
    Context& context = p.context();
    // Each event has to go out on the bus where it is listened for; if nothing opens, takePopUp
    // fails with the picture's name.
    p.takePopUp("status", context.contextBus, ClientEvent::SHOW_FREQUENT_FLYER_DETAILS_POPUP);
    p.takePopUp("badges", context.contextBus, ClientEvent::SHOW_BADGES_POPUP);
    p.takePopUp("status-expiry", context.contextBus, ClientEvent::SHOW_FREQUENT_FLYER_DOWNGRADE_POP_UP);
    p.takePopUp("status-upgrade", context.moduleBus, ClientEvent::SHOW_FREQUENT_FLYER_UPDATE_POP_UP);
}

void notices(Photographer& p) {
    p.arrive(5);
    // This topic never quits after arriving, so both references serve to its end.
    const BusPort& contextBus = p.context().contextBus;
    const BusPort& moduleBus = p.context().moduleBus;
    p.takePopUp("out-of-coins", moduleBus, ClientEvent::SHOW_OUT_OF_COINS_POP_UP);
    p.takePopUp("out-of-tokens", moduleBus, ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP);
    p.takePopUp("too-few-coins", moduleBus, ClientEvent::INSUFFICIENT_COINS);
    p.takePopUp("too-few-tokens", moduleBus, ClientEvent::INSUFFICIENT_TOKENS);
    p.takePopUp("feedback", contextBus, ClientEvent::SHOW_FEEDBACK_POP_UP);
    p.takePopUp("like", contextBus, ClientEvent::SHOW_LIKE_POPUP);
    p.takePopUp("recent-winner", contextBus, ClientEvent::SHOW_RECENT_WINNER_POPUP);
    p.takePopUp("error", moduleBus, ClientEvent::HTTP_REQUEST_ERROR);
    p.takePopUp("session-expired", contextBus, ClientEvent::CLIENT_SESSION_EXPIRED);
    p.setOnline(false);
    p.take("offline", 2s);
    // Online again, with a second to settle, before the next pop-up is asked for.
    p.setOnline(true);
    p.wait(1s);

    p.takePopUp("offer-bar", moduleBus, {ClientEvent::SHOW_IN_APP_OFFER_POPUP, {key::placementType = "out_of_coins"}});
}

void friends(Photographer& p) {
    p.arrive(12);
    Context& context = p.context();
    // Sent directly, because takePopUp would take the picture and remove the pop-up before a
    // friend could be tapped.
    context.moduleBus.send(ClientEvent::SHOW_INVITE_FRIENDS_POPUP);
    p.wait(2s);
    p.tap("FriendItem[2]");
    p.take("invite", 1s);
    PopUpLayer::removeAll();

    context.moduleBus.send(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
    p.take("choose-gift", 2s);
    // The tap leads on from choosing a gift to the list of friends, so the pop-up is not removed
    // between the two pictures.
    p.tap("freeSpinsButton");
    p.take("send-gifts", 2s);
    PopUpLayer::removeAll();

    context.contextBus.send(ClientEvent::SHOW_LEADERBOARD_POPUP);
    p.take("leaderboard", 2s);
    p.tap("friendsLeaderboardButton");
    p.take("friends-leaderboard", 2s);
    PopUpLayer::removeAll();

    p.takePopUp("challenge", std::make_shared<social::InviteFriendsChallengePopUpView>(), 2s);

    // No screen has a place for this strip.
    context.contextBus.on(ClientEvent::RECENT_WINNER_MODULE_LOADED, [&](const Event& loaded) {
        // Runs when the module reports that it is loaded. The strip gets its place and depth
        // before it is added to the client.
        loaded[key::module]->moveTo(40, 50);
        loaded[key::module]->setDepth(100);
        dynamic_cast<Sprite&>(p.find("Client")).addChild(loaded[key::module]);
    });
    // The listener above must be registered first, or the loaded event could pass unheard.
    context.injector.get<shell::IRecentWinnerModuleLoaderService>()->loadModule();
    context.contextBus.send(ClientEvent::CONFIGURE_RECENT_WINNER_MODULE_COMMANDS);
    p.take("recent-winners", 2s);
}

void shop(Photographer& p) {
    p.arrive(12);
    p.takePopUp("buy-tokens", p.context().moduleBus, ClientEvent::SHOW_BUY_TOKENS_POPUP);
    p.tap("buyCoinsBtn");
    p.take("buy-coins", 2s);
    p.tap("buyButton");
    p.take("store", 1s);
    p.tap("dialogOkBtn");
    p.take("bought", 1s);
    p.closePopUps();

    // Indexes start at 0, so this is the second destination.
    p.openDestination(1);
    p.tap("sendPostcardBtn");
    p.take("collection", 2s);
    p.tap("buyAllItemsButton");
    p.take("collection-complete", 3s);
    p.tap("CollectionBackButton");
    p.take("collections", 2s);
}

void destinations(Photographer& p) {
    p.arrive(EVERYTHING_OPEN);
    // Each round takes four pictures under the same names; the running number keeps them apart, so
    // "welcome" is 01 for the first destination and 05 for the second.
    for (int index = 0; index < DESTINATIONS; ++index) {
        p.tap(p.showPoster(index));
        p.until(SlotEvent::SLOT_READY);
        p.take("welcome", 5.5s);
        p.tap("WelcomeScreen");
        p.wait(3s);
        p.closePopUps();
        p.tap("payTableBtn");
        p.take("pay-table", 1s);
        p.tap("linesBtn");
        p.take("pay-lines", 1s);
        p.tap("PayTable/closeBtn");
        p.wait(1s);
        p.spin(Outcome::SmallWin);
        // The condition acts as well as asks: each look presses a way out if there is one, and it
        // holds only when nothing was left to press and no pop-up is open.
        p.waitFor([&] { return !p.pressWayOut() && p.popUps().empty(); });
        p.take("win", 800ms);
        p.closePopUps();
        p.leaveDestination();
        p.wait(9s); // for a new badge's banner to go
    }
    // Goes back to the first destination after all six have been visited, to picture what then
    // comes by itself.
    p.tap(p.showPoster(0));
    p.takeEachPopUp();
}

void wins(Photographer& p) {
    p.arrive(3);
    p.openDestination();
    // Takes two moments of one win. The delays add up, as the second starts after the first
    // picture: for the big win they are 1.2 s and 4.7 s after the reels stop.
    const auto show = [&](std::string_view name, Outcome outcome, Millis late) {
        p.spin(outcome);
        p.take(fmt::format("{}-early", name), 1.2s);
        p.take(fmt::format("{}-late", name), late);
        p.closePopUps();
        // More pop-ups can follow once the first are closed, so it waits and closes again before
        // the next spin.
        p.wait(12s);
        p.closePopUps();
    };
    show("big-win", Outcome::BigWin, 3.5s);
    show("mega-win", Outcome::MegaWin, 7.5s);
    show("five-in-a-row", Outcome::FiveInARow, 9s);
    const std::string art = p.context().injector.get<SlotModel>()->fiveInARowFacebookShareAssetLocation;
    // Built by hand from the slot's own share picture, since no event is used to open it.
    p.takePopUp("jackpot", std::make_shared<outcome::JackpotPopUp>(art), 10s);
    p.tap("win_by_3");
    show("booster-win", Outcome::SmallWin, 3s);
    p.tap("win_by_3");

    p.spin(Outcome::Scatter);
    p.pressOnTo("FreeSpinsPopUp");
    p.take("free-spins", 2.8s);
    // Waits for a free spin to start, so that the picture 600 ms later shows it under way.
    p.until(SlotEvent::START_SPIN);
    p.take("free-spin", 600ms);
    // Also sits out the remaining free spins, closing what comes up between them.
    p.pressOnTo("FreeSpinResultsPopUp");
    p.take("free-spin-results", 8s);
}

void levelUp(Photographer& p) {
    p.arrive(3);
    p.openDestination();
    // Set before the spin that is to bring the new level; forcing no win keeps win pop-ups out of
    // the pictures.
    p.server().changePlayer({.oneSpinBeforeLevelUp = true});
    p.spin(Outcome::NoWin);
    p.takeEachPopUp();
}

// The first destination's bonus game has a screen for each level, the second's one for all.
void bonusGames(Photographer& p) {
    p.arrive(EVERYTHING_OPEN);
    for (const int destination : {0, 1}) {
        p.openDestination(destination);
        p.spin(Outcome::Bonus);
        p.pressOnTo("BonusGamePopUp");
        p.take("announcement", 2.5s);
        p.until(BonusGameEvent::BONUS_GAME_READY);
        p.take("welcome", 2s);
        p.tap("BonusGame/playBtn");
        const auto game = p.context().injector.get<BonusGameModel>();
        // Loops over a copy, so that the list may change in the model while the game is played.
        for (const auto& level : std::vector(game->levels())) {
            p.wait(4.5s);
            // Uses up all the level's chances on its first symbols, one each, so no symbol is
            // picked twice.
            for (int pick = 0; pick < level->chances; ++pick) {
                const auto& symbol = *level->symbols.at(pick);
                // The name comes from the symbol's own numbers: level 1 and index 0 give
                // "Level1View/symbol0".
                p.tap(fmt::format("Level{}View/symbol{}", symbol.level, symbol.symbolIndex));
            }
            p.take("level", 2.5s);
        }
        p.take("results", 6s);
        p.tap("backToGameBtn");
        p.wait(3s);
        p.closePopUps();
        p.leaveDestination();
    }
}

// Topics are played in this order, and the name becomes the first part of each picture's file
// name.
constexpr Topic TOPICS[] = {
    {"first-visit", firstVisit},    {"greetings", greetings}, {"lobby", lobby},
    {"notices", notices},           {"friends", friends},     {"shop", shop},
    {"destinations", destinations}, {"wins", wins},           {"level-up", levelUp},
    {"bonus", bonusGames},
};

} // namespace

std::span<const Topic> topics() {
    return TOPICS;
}

} // namespace vevizir::gallery
