#include "game/model/user/BalanceBook.h"
#include "engine/core/Loop.h"
#include "engine/display/Stage.h"
#include "engine/framework/Context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace vevizir {
namespace {

// What happens between a spin that wins a bonus game and the stars prize, and what is needed for each to happen.
enum Step { showSpin, askPurchase, answerPurchase, askBonusGame, answerBonusGame, showStars };
constexpr const char* STEP_NAMES[] = {"show the spin",          "ask for a purchase",    "answer the purchase",
                                      "ask for the bonus game", "answer the bonus game", "show the stars"};

constexpr double BET = 100;
constexpr double PRIZE = 1000;
constexpr double PACKAGE = 5000;
constexpr double BONUS_GAME_WIN = 300;

bool canHappen(const std::array<Step, 6>& steps) {
    const auto at = [&](Step step) { return std::ranges::find(steps, step) - steps.begin(); };
    return at(askPurchase) < at(answerPurchase) && at(showSpin) < at(askBonusGame) &&
           at(askBonusGame) < at(answerBonusGame) && at(askBonusGame) < at(showStars);
}

// The server grants the prize with the spin, and leaves it out of the spin's answer and of the bonus game's; every
// other answer asked for after the spin holds it. The device, which takes each answer as it comes, ends with the
// server's balance, whatever the order.
TEST(BalanceBookTest, AStarsPrizeCountsOnceInEveryOrderOfTheAnswers) {
    std::array<Step, 6> steps{showSpin, askPurchase, answerPurchase, askBonusGame, answerBonusGame, showStars};
    int orders = 0;
    do {
        if (!canHappen(steps)) continue;
        ++orders;
        Loop loop;
        const auto stage = std::make_shared<Stage>();
        const auto context = std::make_shared<Context>(*stage);
        context->injector.mapSingleton<UserModel>();
        context->injector.mapSingleton<BalanceBook>();
        UserModel& user = *context->injector.get<UserModel>();
        BalanceBook& book = *context->injector.get<BalanceBook>();

        double server = 10'000;
        user.coins = server;
        book.openSpin(BET, 0);
        user.coins -= BET;
        const BalanceBook::Moment spin = book.spin();
        server += PRIZE - BET;
        const double spinAnswer = server - PRIZE;
        BalanceBook::Moment purchase, bonusGame;
        double purchaseAnswer = 0, bonusGameAnswer = 0;

        std::string order;
        for (const Step step : steps) {
            order += std::string(order.empty() ? "" : ", ") + STEP_NAMES[step];
            switch (step) {
            case showSpin: user.coins = book.coinsNow(spin, spinAnswer); break;
            case askPurchase:
                purchase = book.mark();
                purchaseAnswer = server += PACKAGE;
                break;
            case answerPurchase: user.coins = book.coinsNow(purchase, purchaseAnswer); break;
            case askBonusGame:
                bonusGame = book.mark();
                server += BONUS_GAME_WIN;
                bonusGameAnswer = server - PRIZE;
                break;
            case answerBonusGame: user.coins = book.coinsAfterBonusGame(bonusGame, bonusGameAnswer); break;
            case showStars: user.coins = book.coinsWithPrize(book.spin(), PRIZE); break;
            }
        }
        EXPECT_EQ(user.coins, server) << "in the order " << order;
    } while (std::ranges::next_permutation(steps).found);
    EXPECT_EQ(orders, 30);
}

} // namespace
} // namespace vevizir
