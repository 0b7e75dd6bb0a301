#include "server/ServerTest.h"

#include <fmt/format.h>

namespace vevizir::server {
namespace {

using Slot = ServerTest;

// What the player sees, worked out from the slot data, the strips and the stops alone.
class Screen {
public:
    Screen(const Json& slotData, const Json& reelData) : _slot(slotData.at("DestinationData")) {
        for (const Json& row : reelData.at("ReelData")) {
            for (int reel = 0; reel < 5; ++reel) {
                if (!row.at(reel).is_null()) _strips[reel].push_back(row[reel].at("id"));
            }
        }
    }

    const Json& symbol(const Json& spin, int reel, int row) const {
        const std::vector<int>& strip = _strips[reel];
        const int id = strip[(spin.at("lineResults").at(reel).get<int>() + row - 1 + strip.size()) % strip.size()];
        return _slot.at("SymbolValues").at(id - 1);
    }

    // The best that the pay table promises for a line, trying each symbol in turn.
    int promised(const Json& spin, int line) const {
        const std::string pattern = _slot.at("BetLines").at(line).at("betLine");
        int best = 0;
        for (const Json& candidate : _slot.at("SymbolValues")) {
            if (candidate.at("valueType") != "coins") continue;
            int run = 0;
            for (; run < 5; ++run) {
                const Json& shown = symbol(spin, run, pattern[run] - '1');
                if (shown.at("id") != candidate.at("id") && shown.at("symbolType") != "wild") break;
            }
            best = std::max(best, candidate.at("value").value(fmt::format("value_{}_min", run), 0));
        }
        return best;
    }

private:
    Json _slot;
    std::array<std::vector<int>, 5> _strips;
};

TEST_F(Slot, PaysWhatTheReelsAndThePayTableShow) {
    server.changePlayer({.coins = 1e6, .level = 30});
    for (int destination = 1; destination <= 6; ++destination) {
        const Json slot = client.open(destination);
        const Screen screen(slot, client.get("reelDataUrl", {{"did", std::to_string(destination)}}));
        const int lines = slot["DestinationData"]["MaxLines"].get<int>() - 2;
        server.forceNextSpin(Stops{0, 0, 0, 0, 0}); // the bottom row lies at the other end of the strip
        for (Outcome outcome : {Outcome::FiveInARow, Outcome::Bonus, Outcome::Scatter}) server.forceNextSpin(outcome);

        for (int turn = 0; turn < 40; ++turn) {
            const Json result = client.spin({{"lines_bet", std::to_string(lines)}, {"amount_bet", "0.5"}});
            std::vector<int> paying, reported;
            double promised = 0;
            for (int line = 0; line < lines; ++line) {
                const int pay = screen.promised(result, line);
                promised += 0.5 * pay;
                if (pay > 0) paying.push_back(line + 1);
            }
            for (const Json& won : result.at("linesWon")) reported.push_back(won.at("pay_line_id"));
            ASSERT_EQ(result.at("coinsWon"), promised) << result;
            ASSERT_EQ(reported, paying) << result;
            for (const char* type : {"bonus", "scatter"}) {
                EXPECT_TRUE(result.at(type).empty() || result.at(type).size() >= 3);
                for (const Json& cell : result.at(type))
                    EXPECT_EQ(screen.symbol(result, cell.at("reelIndex"), cell.at("lineIndex"))["symbolType"], type);
            }
        }
    }
}

TEST_F(Slot, ANewPlayerReachesLevelTwoAndThenParisSoon) {
    std::map<int, Json> levelUps; // by the number of the spin
    for (int turn = 1; turn <= 60; ++turn) {
        Json result = spin(Outcome::NoWin);
        EXPECT_FALSE(result.contains("frequentFlyerStatus"));
        if (result.contains("newLevelData")) levelUps[turn] = result;
    }
    ASSERT_EQ(levelUps.size(), 3u);
    EXPECT_EQ(levelUps[14]["coins"], 2000 - 14 * 9 + 100);
    EXPECT_FALSE(levelUps[14].contains("currencySale"));
    EXPECT_EQ(levelUps[32]["currencySale"]["currencyType"], "coinspromo");
    EXPECT_EQ(levelUps[56]["unlockedDestinationData"]["name"], "Paris");
    EXPECT_EQ(client.get("destinationDataUrl")["DestinationData"][1]["status"], "enable");
}

TEST_F(Slot, ALevelsBalanceLeavesTheLinesToBeCountedUp) {
    server.changePlayer({.oneSpinBeforeLevelUp = true});
    Json result = spin(Outcome::BigWin);
    EXPECT_EQ(result["newLevelData"]["userCoins"], 2000 - 9 + 100);
    EXPECT_EQ(result["coins"], 2091 + result["coinsWon"].get<int>());
}

TEST_F(Slot, TheFirstVisitIsPaidOnceAndALateEndOfVisitClosesNothing) {
    server.changePlayer({.level = 4});
    EXPECT_EQ(client.open(2)["DestinationData"]["FirstTime"], true);
    Json again = client.open(2);
    EXPECT_EQ(again["DestinationData"]["FirstTime"], false);
    EXPECT_EQ(again["DestinationData"]["BonusTokens"], 0);
    EXPECT_EQ(again["userTokens"], 25 + 20);
    client.get("endGameUrl");
    EXPECT_EQ(spin(Outcome::NoWin, {{"lines_bet", "12"}})["coins"], 2000 + 750 - 12);
}

TEST_F(Slot, FreeSpinsWaitAtTheirDestinationAndKeepTheirBet) {
    server.changePlayer({.level = 4});
    ASSERT_EQ(spin(Outcome::Scatter, {{"amount_bet", "0.5"}})["freeSpins"], 6);
    client.open(2);
    EXPECT_EQ(spin(Outcome::NoWin)["freeSpins"], 0);

    EXPECT_EQ(client.open(1)["DestinationData"]["DefaultBetAmount"], 0.5);
    EXPECT_EQ(client.get("reelDataUrl", {{"did", "1"}})["freeSpins"], 6);
    server.changePlayer({.coins = 0});
    const double won = spin(Outcome::SmallWin, {{"amount_bet", "0.5"}})["coinsWon"];
    EXPECT_EQ(spin(Outcome::SmallWin, {{"amount_bet", "3"}})["coinsWon"], won);
    for (int left = 3; left > 0; --left) EXPECT_FALSE(spin(Outcome::NoWin).contains("freeSpinResults"));

    Json last = spin(Outcome::NoWin);
    EXPECT_EQ(last["freeSpins"], 0);
    EXPECT_EQ(last["coins"], 2 * won);
    EXPECT_EQ(last["freeSpinResults"], (Json{{"totalCoins", 2 * won}, {"totalSpins", 6}}));
}

TEST_F(Slot, APaidBoosterMultipliesTheWinOrAddsFreeSpins) {
    const int plain = spin(Outcome::SmallWin)["coinsWon"];
    Json tripled = spin(Outcome::SmallWin, {{"shopping_item_id", "103"}, {"currency_type", "tokens"}});
    EXPECT_EQ(tripled["coinsWon"], 3 * plain);
    EXPECT_EQ(tripled["tokens"], 25 - 2);
    EXPECT_EQ(spin(Outcome::NoWin, {{"shopping_item_id", "104"}, {"currency_type", "tokens"}})["freeSpins"], 3);
}

TEST_F(Slot, ABonusGameIsPaidOnceAtItsBetAndWithinItsPrizes) {
    const int most = client.open(1)["DestinationData"]["SymbolValues"][11]["value"]["value_3_max"];
    const Json won = spin(Outcome::Bonus, {{"amount_bet", "2"}});
    const Form report = bonusReport(won, most);
    for (const Form& bad :
         {bonusReport(won, most + 1), with(report, {{"access_code", ""}}), with(report, {{"wd", "1"}}),
          with(report, {{"xw", "1"}}), with(report, {{"tw", "1"}}), with(report, {{"p", "another"}})})
        EXPECT_TRUE(client.get("postBonusGameResultsUrl", bad).contains("error")) << Json(bad);

    EXPECT_EQ(client.get("postBonusGameResultsUrl", report)["coins"], 2000 - 18 + 2 * most);
    EXPECT_TRUE(client.get("postBonusGameResultsUrl", report).contains("error"));
}

TEST_F(Slot, TheStarsPrizeIsNamedOnceAndLeftForTheClientToAdd) {
    server.changePlayer({.level = 3});
    for (Outcome outcome : {Outcome::BigWin, Outcome::MegaWin, Outcome::FiveInARow, Outcome::Scatter})
        EXPECT_EQ(spin(outcome)["slotStars"]["slotStarsPrize"], 0);
    const double before = server.player().coins;

    Json fifth = spin(Outcome::Bonus); // a free spin
    EXPECT_EQ(fifth["slotStars"]["slotStarsPrize"], 1000);
    EXPECT_EQ(fifth["coins"], before);
    EXPECT_EQ(client.get("postBonusGameResultsUrl", bonusReport(fifth, 30))["coins"], before + 30);

    Json next = spin(Outcome::NoWin);
    EXPECT_EQ(next["slotStars"]["slotStarsPrize"], 0);
    EXPECT_EQ(next["coins"], before + 30 + 1000);
    for (const Json& star : Json(client.get("destinationDataUrl")["DestinationData"][0]["slotStars"]))
        EXPECT_EQ(star, true);
}

} // namespace
} // namespace vevizir::server
