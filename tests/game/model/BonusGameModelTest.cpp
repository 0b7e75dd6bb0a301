/*
 * Checks how a bonus game's parameters become hidden coin values behind symbols, and which
 * parameters are refused. The fixture's receive() turns short level records into the server's JSON
 * and hands them to one shared model; values() reads a level back. Values are shuffled, so the
 * tests compare them without regard to order.
 */
#include "game/model/bonusgame/BonusGameModel.h"
#include "engine/core/Loop.h"

#include <gmock/gmock.h>

#include <set>

namespace vevizir {
namespace {

using testing::UnorderedElementsAre;

class BonusGameModelTest : public testing::Test {
protected:
    // The four numbers of a level are its index, its picks, its lose symbols and its symbols in
    // all. The largest prize is passed as JSON so that a test can leave it null.
    void receive(const std::vector<BonusGameLevelVO>& levels, const Json& maxWinAmount = 2000) {
        Json::List entries;
        for (const auto& level : levels) {
            entries.push_back(Json::object({{"levelIndex", level.index},
                                            {"maxWinChance", level.chances},
                                            {"maxLoseChance", level.loseSymbols},
                                            {"totalSymbols", level.totalSymbols}}));
        }
        model.readParameters(Json::object({{"assetLocation", "/bonus.pkg?v=1"},
                                           {"minWinAmount", 20},
                                           {"maxWinAmount", maxWinAmount},
                                           {"levels", Json::list(entries)}}));
    }

    std::vector<double> values(unsigned levelIndex) const {
        std::vector<double> hidden;
        for (const auto& symbol : model.getLevelByIndex(levelIndex)->symbols) {
            hidden.push_back(symbol->coinsValue);
            // The value is added first, so the list's size is the number expected here: symbols
            // count from 1. A value of 0 marks a lose symbol.
            EXPECT_EQ(symbol->symbolIndex, hidden.size());
            EXPECT_EQ(symbol->type, symbol->coinsValue == 0 ? "lose" : "win");
        }
        return hidden;
    }

    Loop loop;
    BonusGameModel model;
};

TEST_F(BonusGameModelTest, SpreadsThePrizeOverLevelsAndPicks) {
    // The levels come unsorted. Their best picks add up to the largest prize: 200 + 120 + 80 on
    // level 1, 420 + 180 on level 2 and 1000 on level 3 make 2000. The smallest win, 20, appears
    // on level 1 only; the other values are extras that fill the remaining win symbols.
    receive({{3, 1, 2, 6}, {1, 3, 2, 8}, {2, 2, 3, 6}});
    EXPECT_EQ(model.assetLocation, "/bonus_android.pkg?v=1");
    EXPECT_THAT(values(1), UnorderedElementsAre(20, 200, 120, 80, 50, 30, 0, 0));
    EXPECT_THAT(values(2), UnorderedElementsAre(420, 180, 147, 0, 0, 0));
    EXPECT_THAT(values(3), UnorderedElementsAre(1000, 100, 150, 250, 0, 0));
}

TEST_F(BonusGameModelTest, ExtraValuesCycleThroughTheSharesAndRoundHalvesUp) {
    // Three picks share 300 as 150, 90 and 60. The extras are a quarter of each in turn, 37.5,
    // 22.5 and 15, rounded to 38, 23 and 15, and then 38 again as the cycle restarts.
    receive({{1, 3, 0, 8}}, 300);
    EXPECT_THAT(values(1), UnorderedElementsAre(20, 150, 90, 60, 38, 23, 15, 38));
}

TEST_F(BonusGameModelTest, EachGameIsShuffledAndSurplusValuesAreDropped) {
    std::set<double> behindFirstSymbol;
    for (int game = 0; game < 100; ++game) {
        // Four symbols with one loser leave three places for the four values 20, 1000, 600 and
        // 400, so one is dropped. Over many games each value, and the 0, must turn up behind the
        // first symbol.
        receive({{1, 3, 1, 4}});
        ASSERT_EQ(values(1).size(), 4u);
        behindFirstSymbol.insert(model.getSymbolByIndex(1)->coinsValue);
    }
    EXPECT_THAT(behindFirstSymbol, UnorderedElementsAre(20, 1000, 600, 400, 0));
}

TEST_F(BonusGameModelTest, RefusesGamesThatCannotBePlayed) {
    const std::pair<const char*, std::vector<BonusGameLevelVO>> games[] = {
        {"no levels", {}},
        {"six levels", {{1, 1, 0, 2}, {2, 1, 0, 2}, {3, 1, 0, 2}, {4, 1, 0, 2}, {5, 1, 0, 2}, {6, 1, 0, 2}}},
        {"no picks", {{1, 0, 0, 4}}},
        {"six picks", {{1, 6, 0, 8}}},
        {"six extra values for one pick", {{1, 1, 0, 8}}},
        {"more picks than symbols", {{1, 3, 0, 2}}},
        {"more lose symbols than symbols", {{1, 2, 5, 4}}},
        {"negative lose symbols", {{1, 2, -1, 4}}},
        {"a gap in the levels", {{1, 2, 1, 4}, {3, 2, 1, 4}}},
        {"more symbols than a board shows", {{1, 3, 1, BonusGameLevelVO::MOST_SYMBOLS + 1}}},
    };
    for (const auto& [fault, levels] : games) {
        // A playable game is loaded first, so the empty level list proves that a refusal also
        // clears what was there.
        receive({{1, 2, 1, 4}});
        EXPECT_THROW(receive(levels), Failure) << fault;
        EXPECT_TRUE(model.levels().empty()) << fault;
    }
    // A game without a largest prize is refused as well.
    EXPECT_THROW(receive({{1, 2, 1, 4}}, Json()), Failure);
}

TEST_F(BonusGameModelTest, ALevelMayFillItsBoard) {
    receive({{1, 3, 1, BonusGameLevelVO::MOST_SYMBOLS}});
    EXPECT_EQ(values(1).size(), static_cast<std::size_t>(BonusGameLevelVO::MOST_SYMBOLS));
}

TEST_F(BonusGameModelTest, ANewLevelStartsWithoutPicksButKeepsTheScore) {
    receive({{1, 2, 1, 4}, {2, 2, 1, 4}});
    model.incrementCoinsScore(40);
    model.currentWins = model.currentLoses = 1;
    // Reading null keeps the levels already received: level 2 can still be chosen and its fourth
    // symbol found.
    model.readParameters(nullptr);
    model.setCurrentLevelIndex(2);
    EXPECT_EQ(model.currentWins + model.currentLoses, 0u);
    EXPECT_EQ(model.coinsScore, 40);
    EXPECT_EQ(model.getSymbolByIndex(4)->level, 2u);
}

} // namespace
} // namespace vevizir
