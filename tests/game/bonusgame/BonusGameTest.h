#pragma once

#include "engine/ui/NumberFormat.h"
#include "game/model/bonusgame/BonusGameModel.h"
#include "game/model/slot/SlotModel.h"
#include "game/model/user/UserModel.h"
#include "support/GameTest.h"

#include <algorithm>

namespace vevizir::bonusgame {

// A seasoned player in the lobby, who wins a bonus game with every spin.
class BonusGameTest : public GameTest {
protected:
    // Places in the lobby.
    static constexpr int MULTIPLE_SCREENS = 0;
    static constexpr int SINGLE_SCREEN = 1;

    enum class Luck { best, worst };

    // Sharing that with other games, instead of what the other tests share.
    explicit BonusGameTest(std::shared_ptr<app::Shared> shared = sharedByTests()) : GameTest(std::move(shared)) {
        logIn();
        server().changePlayer({.coins = 50'000, .level = 30, .firstTimer = false});
        quit();
        enterLobby();
    }

    BonusGameModel& bonusGame() { return model<BonusGameModel>(); }
    UserModel& user() { return model<UserModel>(); }

    void winBonusGame() {
        server().forceNextSpin(server::Outcome::Bonus);
        tap("spinBtn");
        until(ClientEvent::BONUS_GAME_MODULE_LOADED);
    }
    void startBonusGame() {
        winBonusGame();
        until(BonusGameEvent::BONUS_GAME_READY);
        wait(2s);
        tap("BonusGame/playBtn");
        wait(1100ms);
    }

    static std::string pathOf(const BonusGameSymbolVO& symbol) {
        return fmt::format("Level{}View/symbol{}", symbol.level, symbol.symbolIndex);
    }
    // Those of the current level, in the order in which a player with that luck picks.
    std::vector<BonusGameSymbolVO> symbolsFor(Luck luck) {
        std::vector<BonusGameSymbolVO> symbols;
        for (const auto& symbol : bonusGame().getCurrentLevel()->symbols) symbols.push_back(*symbol);
        std::ranges::sort(symbols, {}, &BonusGameSymbolVO::coinsValue);
        if (luck == Luck::best) std::ranges::reverse(symbols);
        return symbols;
    }
    // Makes all picks of the current level, and returns their points.
    double playLevel(Luck luck) {
        const auto symbols = symbolsFor(luck);
        double points = 0;
        for (int pick = 0; pick < bonusGame().getCurrentLevel()->chances; ++pick) {
            tap(pathOf(symbols.at(pick)));
            points += symbols[pick].coinsValue;
        }
        return points;
    }
    // Up to and including the game's last pick.
    double playLevels(Luck luck = Luck::best) {
        double points = playLevel(luck);
        while (bonusGame().currentLevelIndex() < bonusGame().levels().size()) {
            until(BonusGameEvent::SHOW_NEXT_LEVEL);
            wait(3100ms);
            points += playLevel(luck);
        }
        return points;
    }
    double playToResults(Luck luck = Luck::best) {
        const double points = playLevels(luck);
        until(BonusGameEvent::SHOW_RESULTS);
        return points;
    }
    void closeResults() {
        waitFor([&] { return canTap("backToGameBtn"); });
        tap("backToGameBtn");
        until(ClientEvent::UNLOAD_BONUS_GAME);
    }
    void leaveSlot() { tap("backToLobbyButton"); }

    long timesSent(const EventType& type) {
        return std::ranges::count(game().loop.journal.entries, type.value, &Journal::Entry::text);
    }
    void expectTheServersBalance() {
        EXPECT_DOUBLE_EQ(user().coins, server().player().coins);
        EXPECT_EQ(text("coinsAmountTxt"), formatNumber(server().player().coins, 2));
    }
};

} // namespace vevizir::bonusgame
