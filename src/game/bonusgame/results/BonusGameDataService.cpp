/*
 * Posts a bonus game's points and takes the new balance from the answer. The user's coins change
 * as soon as the answer is read, while _heldBalance keeps the amount still to be announced. The
 * timer, another change of coins or a new post releases that announcement, whichever comes first.
 * The context retains the service once for the request and once for the held balance, and each has
 * its own release.
 */
#include "game/bonusgame/results/BonusGameDataService.h"

#include "engine/core/Text.h"
#include "engine/framework/Context.h"
#include "game/event/ClientEvent.h"

#include <cmath>

namespace vevizir::bonusgame {
namespace {

constexpr Millis ANNOUNCEMENT_DELAY = 2850ms;
// Above the displays of the balance, so that they hear of the held one before the change that overtakes it.
constexpr int BEFORE_THE_DISPLAYS = 1;

} // namespace

void BonusGameDataService::onInjected() {
    for (const EventType& change : {ClientEvent::USER_COINS_AMOUNT_UPDATED, ClientEvent::USER_COINS_AMOUNT_INCREASED}) {
        moduleBus.on(
            change, [this] { announceHeldBalance(); }, BEFORE_THE_DISPLAYS);
    }
}

void BonusGameDataService::postResults(const std::string& url, const std::string& accessCode, double points) {
    // A balance still held from an earlier game is announced before the new request goes out.
    announceHeldBalance();
    context().retain(*this);

    const BonusCheckSettings& check = settings->bonusCheck;
    request({.url = url,
             .fields = {{"access_code", accessCode},
                        {"cw", numberToText(points)},
                        {"wd", numberToText(points * check.wdFactor + check.wdOffset)},
                        {"xw", numberToText(points * check.xwFactor + check.xwOffset)},
                        {"tw", numberToText(check.tw)},
                        {"p", check.p}}});
}

void BonusGameDataService::onRequestEnded() {
    context().release(*this);
}

void BonusGameDataService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const Json document = readAnswer(answer);
        const double coins = document["coins"].number();
        // A zero or non-finite amount leaves the balance as it is; badges are merged either way.
        if (std::isfinite(coins) && coins != 0) holdBalance(coins);
        if (document["badges"].present())
            user->mergeBadges(OwnedBadge::listFromJson(document["badges"], *badgeCatalogue));
    });
}

void BonusGameDataService::holdBalance(double serverCoins) {
    user->coins = balances->coinsAfterBonusGame(asked(), serverCoins);
    _heldBalance = user->coins;
    context().retain(*this);
    _announcement.start(ANNOUNCEMENT_DELAY, [this] {
        // A completed collection changes the coins without a word, and announces them later.
        _heldBalance = user->coins;
        announceHeldBalance();
    });
}

void BonusGameDataService::announceHeldBalance() {
    // Emptied before anything is sent, because the event below is also one that onInjected()
    // listens to. The nested call finds nothing held and returns, which prevents an endless loop.
    const std::optional<double> balance = std::exchange(_heldBalance, std::nullopt);
    if (!balance) return;
    _announcement.stop();
    context().release(*this);
    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = *balance});
}

} // namespace vevizir::bonusgame
