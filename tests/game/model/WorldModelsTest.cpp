/*
 * Checks how the models of destinations, friends, rankings, items, gifts and the shop derive their
 * answers from the data put into them. Models are filled directly, from value objects or from
 * short JSON texts, so neither a server nor a running slot is involved. Several tests care about
 * the order of arrival: gifts may be known before the friends, and owned items before the
 * inventory. Others feed in duplicates, missing prices or unknown ids to fix what happens then.
 */
#include "game/model/destination/DestinationModel.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/friend/LeaderboardModel.h"
#include "game/model/offer/CurrencySaleVO.h"
#include "game/model/shopping/ShoppingModel.h"

#include <gmock/gmock.h>

namespace vevizir {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

// Keeps the order of the JSON array, so tests can address the items by position.
ItemList itemsOf(std::string_view json) {
    return Json::parse(json).map([](const Json& entry) { return ItemVO::fromJson(entry); });
}

// The id doubles as the index, and each destination lists the same price, so an empty
// unlockPrice() can only come from its state.
std::shared_ptr<DestinationVO> destination(int id, const char* status) {
    return std::make_shared<DestinationVO>(DestinationVO{.id = id,
                                                         .index = static_cast<unsigned>(id),
                                                         .status = destinationStatusFromText(status),
                                                         .listedUnlockPrice = "5"});
}

TEST(DestinationModel, FollowsThePlayersProgress) {
    DestinationModel model;
    // Listed from last to first, so that the answers have to come from the index and not from the
    // position. With nothing open there is no highest destination, yet the highest index is 1,
    // which makes number 2 the next one.
    model.destinations = {destination(3, "coming_soon"), destination(2, "locked"), destination(1, "closed")};
    EXPECT_EQ(model.highestDestinationUnlocked(), nullptr);
    EXPECT_EQ(model.highestIndexUnlocked(), 1u);
    EXPECT_EQ(model.nextDestination()->id, 2);
    EXPECT_EQ(model.nextDestination()->unlockPrice(), "5");

    // Opening 1 and 2 moves the next destination on to 3. That one was given no name or picture
    // here, so both come from its coming-soon state. An open destination has no unlock price any
    // more, although "5" is still listed.
    for (const int id : {1, 2}) model.getDestinationById(id)->status = DestinationStatus::ENABLE;
    EXPECT_EQ(model.highestIndexUnlocked(), 2u);
    EXPECT_EQ(model.highestDestinationUnlocked()->unlockPrice(), "");
    EXPECT_EQ(model.nextDestination()->name, "coming soon");
    EXPECT_EQ(model.nextDestination()->collectionArtLocation, "coming_soon.png");
}

TEST(DestinationModel, APrizeIsMadeOfTheDestinationsOwnItems) {
    DestinationModel model;
    model.addDestination(destination(1, "enable"));
    // Id 10 stands here twice and 11 once, which gives the prizes 2 and 1. Id 20 has the same
    // booster type as 10 but belongs to destination 2, and 99 matches no item, so neither adds to
    // a prize.
    model.destinations[0]->collectionBoosterIds = {10, 10, 11, 20, 99};
    model.setCollectionBoosterPrizes(itemsOf(R"([{"id": 10, "boosterType": "win_by_2", "destination": {"id": 1}},
                                                 {"id": 11, "boosterType": "3_free_spins", "destination": {"id": 1}},
                                                 {"id": 20, "boosterType": "win_by_2", "destination": {"id": 2}}])"));
    EXPECT_EQ(model.destinations[0]->collectionBooster1Prize(), 2);
    EXPECT_EQ(model.destinations[0]->collectionBooster2Prize(), 1);
}

// The destination's name is put in lower case with underscores and goes in before the extension.
// The query is dropped, the case of the file's own name is kept, and a picture without an
// extension gets ".jpg".
TEST(CurrencySaleVO, NamesItsPictureForADestination) {
    const auto pictureFor = [](const char* url) {
        return CurrencySaleVO{.saleImageUrl = url}.destiantionSaleImageUrl("Rio de Janeiro");
    };
    EXPECT_EQ(pictureFor("/Sale.png?v=2"), "/Sale_rio_de_janeiro.png");
    EXPECT_EQ(pictureFor("/sale"), "/sale_rio_de_janeiro.jpg");
}

TEST(FriendModel, MarksGiftedFriendsWhicheverArrivesFirst) {
    FriendModel model;
    // The gift is known while the friend list is still empty, so the update finds nobody to mark
    // and setFriends() has to apply it later.
    model.addGiftedFbUserIds({"1"});
    model.updateGiftedUsers();
    model.setFriends(
        {std::make_shared<FriendVO>(FriendVO{.fbId = "1"}), std::make_shared<FriendVO>(FriendVO{.fbId = "2"})});
    EXPECT_TRUE(model.friends()->at(0)->giftedToday);
    EXPECT_FALSE(model.friends()->at(1)->giftedToday);

    model.addfriendPlayingGame(std::make_shared<PlayerVO>(PlayerVO{.fbId = "2"}));
    // "1" is known already and must not be listed twice. The next call passes the model its own
    // list, which has to survive being read and added to at once.
    model.addGiftedFbUserIds({"2", "1"});
    model.addGiftedFbUserIds(model.giftedFbUserIds);
    model.updateGiftedUsers();
    EXPECT_THAT(model.giftedFbUserIds, ElementsAre("1", "2"));
    EXPECT_TRUE(model.friends()->at(1)->giftedToday);
    EXPECT_TRUE(model.friendsPlayingGame().at(0)->giftedToday);
}

TEST(LeaderboardModel, SortsTheRankingAndCapsTheWinners) {
    LeaderboardModel model;
    const auto player = [](double xp) { return std::make_shared<PlayerVO>(PlayerVO{.xp = xp}); };
    // As text "1000" would come before "200"; the expected order shows that the ranking goes by
    // number, with the lowest first.
    model.setLeaderboard({player(1000), player(200)});
    EXPECT_THAT(model.leaderboard(),
                ElementsAre(Pointee(Field(&PlayerVO::xp, 200)), Pointee(Field(&PlayerVO::xp, 1000))));

    // The eleventh winner is not added once ten are held, so the last one still has 10 xp.
    for (int xp = 1; xp <= 11; ++xp) model.addRecentWinner(player(xp));
    EXPECT_EQ(model.recentWinners.back()->xp, 10);
}

TEST(ItemVO, CoinsWinOverTokensInEachPairOfPrices) {
    // The first item has both prices, and coins win. Its booster costs 0 coins, which counts as no
    // coin price, so the 3 tokens apply. The second item has no prices at all and a status that is
    // not recognised: its price is -1, its currency "free" and its status empty.
    const ItemList items = itemsOf(R"([{"priceInCoins": 10, "priceInTokens": 5, "status": "LOCKED",
                                        "boosterPriceInCoins": 0, "boosterPriceInTokens": 3}, {"status": "new"}])");
    EXPECT_EQ(items[0]->price(), 10);
    EXPECT_EQ(items[0]->getCurrencyType(), "coins");
    EXPECT_EQ(items[0]->boosterPrice(), 3);
    EXPECT_EQ(items[0]->getBoosterCurrencyType(), "tokens");
    EXPECT_EQ(items[0]->status, InventoryItemStatus::LOCKED);

    EXPECT_EQ(items[1]->price(), -1);
    EXPECT_EQ(items[1]->getCurrencyType(), "free");
    EXPECT_EQ(items[1]->status, std::nullopt);
    EXPECT_FALSE(items[1]->belongsToDestination(0));
}

// With both a coin amount and a gift id, the type says coins while the description names the
// booster. With neither, it is the other way round: the type falls back to "booster" and the
// description to the coins, even though they are 0.
TEST(FreeGiftItemVO, TheTypeFollowsTheCoinsAndTheDescriptionTheBooster) {
    const auto both = FreeGiftItemVO::fromJson(Json::parse(R"({"coins": 500, "giftId": 4})"));
    EXPECT_EQ(both->giftType(), "coins");
    EXPECT_THAT(both->giftDescription, testing::HasSubstr(">a Free Spins Booster<"));

    const auto neither = FreeGiftItemVO::fromJson(Json::parse(R"({"coins": 0, "giftId": null})"));
    EXPECT_EQ(neither->giftType(), "booster");
    EXPECT_THAT(neither->giftDescription, testing::HasSubstr(">0 Coins<"));
}

TEST(ShoppingModel, MarksSouvenirsAsOwnedForGood) {
    ShoppingModel model;
    // The gift's own id is 1 but the item it stands for is 2. Only item 2 may end up as owned,
    // which shows that itemId is what gets matched.
    const GiftList gifts = GiftItemVO::listFromJson(Json::parse(R"([{"id": 1, "itemId": 2}])"), {});
    // There is no inventory yet, so this call has nothing to mark and the lookup finds nothing.
    // The gifts are handed over again below, once the items are there.
    model.setOwnedItems(gifts);
    EXPECT_EQ(model.getGiftShopInventoryItemByID(2), nullptr);

    model.collectionsInventory = itemsOf(R"([{"id": 1}, {"id": 2}])");
    model.setOwnedItems(gifts);
    // An empty list does not take ownership away: item 2 stays owned.
    model.setOwnedItems({});
    EXPECT_FALSE(model.getGiftShopInventoryItemByID(1)->owned);
    EXPECT_TRUE(model.getGiftShopInventoryItemByID(2)->owned);
}

} // namespace
} // namespace vevizir
