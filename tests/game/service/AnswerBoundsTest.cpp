/*
 * Feeds the game's parsers JSON answers whose list holds one entry more than its bound, then lists
 * of exactly the bound. A table of cases pairs a function that builds an answer of a given length
 * with one that parses it into models shared by the whole test. The first pass expects a `Failure`
 * and models still untouched. The second expects the same parsers to accept the longest allowed
 * list. The passes can't be swapped, since the second fills the models that the first needs empty.
 */
#include "game/service/http/AnswerBounds.h"
#include "engine/core/Loop.h"
#include "engine/display/Stage.h"
#include "engine/framework/Context.h"
#include "game/lobby/selector/DestinationData.h"
#include "game/model/Models.h"
#include "game/model/badge/BadgeModel.h"
#include "game/service/player/LeaderboardDataLoaderService.h"
#include "game/service/player/UserDataParser.h"
#include "game/shop/currency/CurrencyPackages.h"
#include "game/shop/protocol/BuyService.h"
#include "game/shop/protocol/InventoryDataLoaderService.h"
#include "game/social/recentwinners/RecentWinnerData.h"
#include "game/social/strip/FriendsLeaderboardData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

namespace vevizir {
namespace {

// A JSON list of `count` copies of `entry`.
std::string copies(std::size_t count, std::string_view entry) {
    // The comma goes before each entry but the first, so that the list stays valid JSON:
    // `copies(2, "1")` gives `[1,1]`, and a count of 0 gives `[]`.
    std::string list = "[";
    for (std::size_t made = 0; made < count; ++made) list.append(made ? "," : "").append(entry);
    return list + "]";
}

// The player's data with these lists in its `UserData`; the rest as the local server sends it, in short.
std::string userData(std::string_view lists) {
    // Doubled braces are how fmt writes a single one. `lists` lands right after `dailyBonus` with
    // no comma of its own, so a caller's text has to begin with one, as in `, "gifts": [...]`; an
    // empty text leaves the object valid as it is.
    return fmt::format(R"({{"CurrentLevelData": {{"index": 3, "minXp": 100, "maxXp": 900}},
        "UserData": {{"coins": 777, "frequentFlyerStatus": {{}}, "badges": [], "dailyBonus": {{}} {}}}}})",
                       lists);
}

constexpr auto GIFT = R"({"id": 5, "status": "new", "coins": 10, "senderFbId": "100001"})";
constexpr auto PLAYER = R"({"fbName": "Amelia Hart", "fbId": "100001", "index": 1})";
constexpr auto ITEM = R"({"id": 7, "boosterType": "lucky_charm", "currencyType": "coins"})";

// What the game makes of an answer with a list of so many entries, and whether it kept anything of an answer that
// it refused.
struct Case {
    // The name of the case in a failure's trace, not the text of the answer.
    const char* answer;
    // The longest list that is still read; one entry more must be refused.
    std::size_t most;
    std::function<std::string(std::size_t)> make;
    std::function<void(const std::string&)> parse;
};

TEST(AnswerBounds, AListPastItsBoundRefusesTheWholeAnswerAndOneAtItIsRead) {
    // The player's model announces its badges on the bus of a context.
    Loop loop;
    const auto stage = std::make_shared<Stage>();
    const auto context = std::make_shared<Context>(*stage);
    context->injector.mapSingleton<UserModel>();
    UserModel& user = *context->injector.get<UserModel>();
    // The badges that an answer names are looked up in the catalogue.
    context->injector.mapValue(
        std::make_shared<BadgeModel>(BadgeModel{.badges = BadgeList(1, std::make_shared<BadgeVO>())}));
    // These three come from the injector, which must already hold the mappings above; the other
    // parsers in the table are built directly and are handed their models in the call.
    const auto userParser = context->injector.make<UserDataParser>();
    const auto rankingParser = context->injector.make<social::FriendsLeaderboardDataParser>();
    const auto purchaseParser = context->injector.make<shop::PurchaseDataParser>();
    DestinationModel destinations;
    FriendModel friends;
    LeaderboardModel leaderboard;
    ShoppingModel shopping;
    // One badge that goes in front of the players in the friends ranking. A parser that stored
    // badges as it met them would have kept this one by the time it found the list too long.
    const std::string badge = R"("badges": [{"badgeId": 1, "badgeType": "spins", "badgeViewed": "false"}])";

    const Case cases[] = {
        {"destinations", most::DESTINATIONS,
         [](std::size_t count) {
             return R"({"DestinationData": )" + copies(count, R"({"id": 1, "name": "Paris", "slotStars": {}})") + "}";
         },
         [&](const std::string& answer) { lobby::DestinationDataParser().parse(answer, destinations); }},
        {"player data: gifts waiting", most::GIFTS,
         [](std::size_t count) { return userData(R"(, "freeGifts": )" + copies(count, GIFT)); },
         [&](const std::string& answer) { userParser->parse(answer, user); }},
        {"player data: boosters received", most::GIFTS,
         [](std::size_t count) { return userData(R"(, "gifts": )" + copies(count, R"({"id": 9})")); },
         [&](const std::string& answer) { userParser->parse(answer, user); }},
        {"player data: destinations available", most::DESTINATIONS,
         [](std::size_t count) { return userData(R"(, "availableDestinations": )" + copies(count, "1")); },
         [&](const std::string& answer) { userParser->parse(answer, user); }},
        {"player data: programmes", most::CATALOGUE,
         [](std::size_t count) { return userData(R"(, "frequentFlyerPrograms": )" + copies(count, R"({"id": 1})")); },
         [&](const std::string& answer) { userParser->parse(answer, user); }},
        {"player data: shopping items", most::CATALOGUE,
         [](std::size_t count) {
             // Position 1 is just behind the opening brace, so the items become the first member
             // of the whole answer, beside `UserData` and not inside it. The comma at the end
             // parts them from `CurrentLevelData`.
             std::string answer = userData("");
             return answer.insert(1, R"("ShoppingItems": )" + copies(count, ITEM) + ",");
         },
         [&](const std::string& answer) { userParser->parse(answer, user); }},
        {"gifts", most::GIFTS, [](std::size_t count) { return R"({"gifts": )" + copies(count, R"({"id": 9})") + "}"; },
         [&](const std::string& answer) { UserGiftsDataParser().parse(answer, user); }},
        {"friends ranking", most::FRIENDS,
         [&](std::size_t count) {
             return "{" + badge + R"(, "FirendsLeaderboardData": )" + copies(count, PLAYER) + "}";
         },
         [&](const std::string& answer) { rankingParser->parse(answer, friends, user); }},
        {"top players", most::RANKED_PLAYERS,
         [](std::size_t count) { return R"({"LeaderboardData": )" + copies(count, PLAYER) + "}"; },
         [&](const std::string& answer) { LeaderboardDataParser().parse(answer, leaderboard); }},
        {"recent winners", most::RANKED_PLAYERS,
         [](std::size_t count) { return R"({"RecentWinnerData": )" + copies(count, PLAYER) + "}"; },
         [&](const std::string& answer) { social::RecentWinnerDataParser().parse(answer, leaderboard, "100001"); }},
        {"boosters on sale", most::CATALOGUE,
         [](std::size_t count) { return R"({"InventoryData": )" + copies(count, ITEM) + "}"; },
         [&](const std::string& answer) { shop::InventoryDataParser().parse(answer, ShoppingType::GAME); }},
        {"currency packages", most::CATALOGUE,
         [](std::size_t count) { return R"({"CurrencyPackagesData": )" + copies(count, ITEM) + "}"; },
         [&](const std::string& answer) { shop::CurrencyPackagesDataParser().parse(answer, shopping); }},
        {"souvenirs bought", most::CATALOGUE,
         [](std::size_t count) { return R"({"ItemsData": )" + copies(count, R"({"id": 9})") + "}"; },
         [&](const std::string& answer) { purchaseParser->parse(answer, {}, shopping); }},
    };

    // The refusals come first because the models are shared: an accepted answer would fill them
    // and the checks for emptiness would fail in each later case.
    for (const Case& one : cases) {
        SCOPED_TRACE(one.answer);
        EXPECT_THROW(one.parse(one.make(one.most + 1)), Failure);
        // The models are checked after each case, whichever parser ran, so a refused answer that
        // leaks into another model shows as well.
        EXPECT_TRUE(destinations.destinations.empty() && !destinations.listReceived);
        // Coins are NaN until a balance is stored. The player data carries 777 coins and a current
        // level, so either one showing here means that part of a refused answer was kept.
        EXPECT_TRUE(std::isnan(user.coins) && !user.currentLevel && user.freeGifts.empty() && user.gifts.empty());
        EXPECT_TRUE(user.badges().empty()) << "not even the badges of a refused answer are kept";
        EXPECT_FALSE(friends.friendsPlayingGameLoaded());
        EXPECT_TRUE(leaderboard.leaderboard().empty() && leaderboard.recentWinners.empty());
        EXPECT_TRUE(shopping.coinPackages().empty());
    }
    for (const Case& one : cases) {
        SCOPED_TRACE(one.answer);
        EXPECT_NO_THROW(one.parse(one.make(one.most)));
    }
    // The entries of a list are all alike, with the same id, so these sizes also show that
    // repeated entries are counted one by one and not merged. The single badge is the one in the
    // friends ranking, as the player data sends an empty list of badges.
    EXPECT_EQ(destinations.destinations.size(), most::DESTINATIONS);
    EXPECT_EQ(friends.friendsPlayingGame().size(), most::FRIENDS);
    EXPECT_EQ(user.badges().size(), 1u);
}

} // namespace
} // namespace vevizir
