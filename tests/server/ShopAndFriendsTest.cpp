#include "server/ServerTest.h"

namespace vevizir::server {
namespace {

using Shopping = ServerTest;
using Friends = ServerTest;

TEST_F(Shopping, SouvenirsBringBoostersAndTheLastOneThePrize) {
    const auto buy = [&](const char* ids) {
        return client.post("collectionBuyRequestUrl", {{"item_ids", ids}, {"currency_type", "tokens"}});
    };
    server.changePlayer({.tokens = 100, .frequentFlyerStatus = "platinum"});
    EXPECT_EQ(client.get("giftShopInventoryDataUrl")["InventoryData"][4]["priceInTokens"], 12); // 15 less a fifth
    Json one = buy("105");
    EXPECT_EQ(one["remainingTokens"], 88);
    EXPECT_EQ(one["collectionCompleted"], false);
    EXPECT_TRUE(one["ItemsData"][0].at("usedOn").is_null());

    const Form armed{{"shopping_item_id", "105"}, {"gift_item_id", one["ItemsData"][0]["id"].dump()}};
    EXPECT_THROW(client.spin(with(armed, {{"shopping_item_id", "101"}})), std::runtime_error);
    Json used = spin(Outcome::NoWin, armed);
    EXPECT_EQ(used["tokens"], 88);
    EXPECT_TRUE(used["updatedGiftItem"]["usedOn"].is_string());
    EXPECT_THROW(client.spin(armed), std::runtime_error);
    EXPECT_TRUE(buy("105").contains("error"));

    Json rest = buy("101,102,103,104");
    EXPECT_EQ(rest["collectionCompleted"], true);
    EXPECT_EQ(rest["remainingCoins"], 1991 + 3000);
    EXPECT_EQ(rest["collectionBoostersPrize"].size(), 3u);
    EXPECT_EQ(client.get("userGiftsUrl")["gifts"].size(), 5u + 3u);
    EXPECT_EQ(client.user()["gifts"], Json::array());
    EXPECT_EQ(client.get("destinationDataUrl")["DestinationData"][0]["collectionCompleted"], true);
}

TEST_F(Shopping, AReceiptIsCreditedOnceWithTheAmountOnOffer) {
    server.changePlayer({.frequentFlyerStatus = "gold"});
    Json packages = client.get("currencyPackagesDataUrl")["CurrencyPackagesData"];
    EXPECT_EQ(packages[1]["totalCurrencyAmount"], 5000 + 500 + 2500);

    for (const Json& offer : {packages[1], packages[6], client.get("userDataUrl")["CurrencySale"]}) {
        const std::string currency = offer.at("currencyType");
        const int expected = client.user()[currency].get<int>() + offer.at("totalCurrencyAmount").get<int>();
        const Form receipt = receiptFor(offer.at("id"), offer.at("title"), data.path());
        EXPECT_EQ(client.post("currencyAmountUpdateUrl", receipt)["UserData"][currency], expected);
        EXPECT_EQ(client.post("currencyAmountUpdateUrl", receipt)["UserData"][currency], expected);
    }
}

TEST_F(Friends, AGiftCountsOnlyOnceItIsCollected) {
    server.sendGift(GiftKind::Coins, false);
    server.sendGift(GiftKind::Booster);
    Json gifts = client.user()["freeGifts"];
    EXPECT_TRUE(gifts[0].at("senderFbId").is_null());
    EXPECT_TRUE(gifts[0].at("giftId").is_null());
    EXPECT_EQ(gifts[1]["senderName"], "Amelia Hart");
    const auto collect = [&](const Json& gift) {
        return client.post("userCollectFreeGiftUrl", {{"free_gift_id", gift.at("id").dump()}, {"send_back", "false"}});
    };

    EXPECT_EQ(collect(gifts[0])["UserData"]["coins"], 2250);
    EXPECT_TRUE(collect(gifts[0]).contains("error"));

    const Form armed{{"shopping_item_id", "104"}, {"gift_item_id", gifts[1]["giftId"].dump()}};
    EXPECT_THROW(client.spin(armed), std::runtime_error);
    collect(gifts[1]);
    EXPECT_EQ(client.user()["gifts"][0]["status"], "accepted");
    EXPECT_EQ(client.get("userGiftsUrl")["gifts"], Json::array());
    EXPECT_EQ(spin(Outcome::NoWin, armed)["freeSpins"], 3);
}

TEST_F(Friends, TheListsOfGiftedAndInvitedFriendsLastADayAndGiftsComeBack) {
    client.logInSocially();
    client.post("userCreateFreeGift",
                {{"fb_request_id", "1"}, {"recipient_fb_ids", "100001,100002,100003"}, {"gift_type", "booster"}});
    client.post("invitationsUrl", {{"fb_request_id", "2"}, {"fb_user_ids", "100004"}, {"free_gift_type", "coins"}});
    Json third = client.post("invitationsUrl",
                             {{"fb_request_id", "3"}, {"fb_user_ids", "100006,100009"}, {"free_gift_type", ""}});
    EXPECT_EQ(third["badges"][0]["badgeType"], "invitations");
    EXPECT_EQ(client.get("giftedFbUsersUrl")["giftedFbUserIds"], (Json{"100001", "100002", "100003", "100004"}));
    EXPECT_EQ(client.get("invitedFbUsersUrl")["InvitedFbUserIds"], (Json{"100004", "100006", "100009"}));

    daysPassed = 1;
    EXPECT_FALSE(client.user()["freeGifts"].empty());
    EXPECT_EQ(client.get("giftedFbUsersUrl")["giftedFbUserIds"], Json::array());
    EXPECT_EQ(client.get("invitedFbUsersUrl")["InvitedFbUserIds"], Json::array());
}

TEST_F(Friends, ThePlayerTakesAPlaceInTheRankings) {
    client.logInSocially();
    const Json me = client.user()["fbId"];
    server.changePlayer({.xp = 200'000});
    client.open(1);
    const Json won = spin(Outcome::MegaWin)["coinsWon"];

    Json friends = client.get("friendsLeaderboardDataUrl")["FirendsLeaderboardData"];
    EXPECT_EQ(friends.size(), 12u + 1u);
    EXPECT_EQ(friends[1]["fbId"], me);
    EXPECT_EQ(friends[1]["index"], 1);
    Json top = client.get("leaderboardDataUrl")["LeaderboardData"];
    EXPECT_EQ(top[1], friends[1]);
    EXPECT_EQ(top.back()["fbName"], "Guest");

    Json latest = client.get("recentWinnerDataUrl")["RecentWinnerData"][0];
    EXPECT_EQ(latest["fbId"], me);
    EXPECT_EQ(latest["recentWin"], won);
    EXPECT_EQ(latest["index"], 10);
}

} // namespace
} // namespace vevizir::server
