/*
 * Buys souvenirs in the collection screen, one by one and as a whole set, and checks the notice,
 * the pop-ups, the posted requests and the balances around each purchase. The fixture's
 * constructor has already brought the player to Las Vegas, so a test starts by opening the screen.
 * Tests about timing set game().http.latency before the tap, which keeps the purchase on its way
 * while they act. They use tap() where press(), with its waiting and its pause, would shift the
 * moment under test.
 */
#include "ShopTest.h"
#include "game/shop/ShoppingModule.h"
#include "game/shop/collections/DestinationTitleSelectorDisplay.h"

namespace vevizir {
namespace {

using namespace testing;

constexpr auto PURCHASES = "/shop/buy_souvenirs";

// Of Las Vegas: one in coins, one in tokens and one without a price.
constexpr auto MIXED_SOUVENIRS = R"({"InventoryData": [
    {"id": 1, "boosterType": "win_by_2", "priceInCoins": 100, "destination": {"id": 1}},
    {"id": 2, "boosterType": "win_by_3", "priceInTokens": 12.5, "destination": {"id": 1}},
    {"id": 3, "boosterType": "win_by_4", "destination": {"id": 1}}]})";

class Collections : public ShopTest {
protected:
    Collections() {
        arrive(100);
        openDestination(LAS_VEGAS);
    }

    void open() { press("sendPostcardBtn", 1500ms); }
    void openMixed() {
        // The answer has to be in place before the first opening, because the inventory is asked
        // for once and then held.
        answer("/shop/souvenirs", {MIXED_SOUVENIRS});
        open();
    }
    // An empty string stands for a notice that is not on screen, so one comparison covers both its
    // text and its absence.
    std::string notice() { return sees("ShoppingPopUp/ProcessNotifier") ? text("ShoppingPopUp/processStatusTxt") : ""; }
};

TEST_F(Collections, OneSouvenirAndThenTheRestPayTheReward) {
    open();
    const double coins = user().coins;
    game().http.latency = 1s;
    press("souvenir101/buyButton");
    EXPECT_EQ(notice(), "Purchasing collection item...");
    // The press has already paused for 100 ms, so this ends 1.1 s after the tap, just after the
    // answer.
    wait(1s);
    EXPECT_EQ(notice(), "Item purchased successfully!");
    wait(2s);
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(sees("souvenir101/buyButton"));
    EXPECT_EQ(text("buyAllItemsButton/priceTxt"), "37");
    expectBalancesOfServer();

    press("CollectionBackButton");
    EXPECT_EQ(text("collection1/itemsCountTxt"), "1/5");
    press("collection1", 1s);
    // The pause ends about 100 ms after the answer, when a single souvenir would show its success
    // text. A completed set shows its prize instead.
    press("buyAllItemsButton", 1100ms);
    EXPECT_EQ(notice(), "");
    EXPECT_TRUE(sees("collectionCompletedMc"));
    EXPECT_FALSE(sees("buyAllItemsButton"));
    // The souvenirs were paid for in tokens, so the whole change in coins since the start is the
    // prize.
    EXPECT_EQ(formatNumber(user().coins - coins), text("coinsPrizeTxt"));
    expectBalancesOfServer();

    press("CollectionBackButton");
    EXPECT_EQ(text("collectionsCountTxt"), "1/6");
    press("closeButton");
    EXPECT_EQ(text("win_by_2/priceTxt"), "3"); // the souvenir's own, and two of the reward

    open();
    EXPECT_TRUE(sees("collectionCompletedMc"));
    EXPECT_THAT(requestsTo("/shop/souvenirs"), SizeIs(1));
}

TEST_F(Collections, TheNoticeLeavesTheScreenBesideItsBoxInUse) {
    open();
    game().http.latency = 1s;
    tap("souvenir101/buyButton");
    wait(1100ms);
    ASSERT_EQ(notice(), "Item purchased successfully!");

    EXPECT_FALSE(canTap("souvenir103/buyButton")) << "its box lies over the first row";
    game().http.latency = 3s;
    // This purchase takes 3 s. At 2.5 s its waiting text must still stand, untouched by the end of
    // the first notice, and at 2.5 + 0.6 = 3.1 s the answer is in.
    tap("souvenir104/buyButton");
    wait(2500ms); // the first success text would have faded out by now
    EXPECT_EQ(notice(), "Purchasing collection item...");
    wait(600ms);
    EXPECT_EQ(notice(), "Item purchased successfully!");
    EXPECT_THAT(requestsTo(PURCHASES), SizeIs(2));

    tap("ShoppingPopUp/closeButton");
    EXPECT_THAT(popUps(), Not(Contains("ShoppingPopUp")));
}

TEST_F(Collections, ASouvenirTappedWhileAPurchaseIsOnItsWayBuysNothingTwice) {
    open();
    game().http.latency = 1s;
    tap("souvenir104/buyButton");
    // The set still contains souvenir 104 at this point, so a second request would buy it twice.
    // The tap is dropped, not queued: one request is counted after the answer.
    tap("buyAllItemsButton");
    wait(1100ms);
    EXPECT_THAT(requestsTo(PURCHASES), SizeIs(1));
    EXPECT_EQ(notice(), "Item purchased successfully!");
    EXPECT_THAT(popUps(), Not(Contains("ErrorPopUpView")));

    tap("buyAllItemsButton"); // the rest, now that the first has been bought
    wait(1100ms);
    EXPECT_THAT(requestsTo(PURCHASES), SizeIs(2));
    EXPECT_THAT(popUps(), Not(Contains("ErrorPopUpView")));
}

TEST_F(Collections, ASetCompletedAfterTheScreenClosedStillCountsUpItsPrize) {
    open();
    game().http.latency = 1s;
    tap("buyAllItemsButton");
    // The request outlives the screen that sent it, and its answer must still complete the set and
    // move the balances with no view left to show it.
    tap("ShoppingPopUp/closeButton");
    ASSERT_THAT(popUps(), Not(Contains("ShoppingPopUp")));
    wait(1100ms);
    EXPECT_TRUE(model<DestinationModel>().selectedDestination->collectionCompleted);
    expectBalancesOfServer();
}

TEST_F(Collections, ASetBoughtFromTheWelcomeScreenKeepsTheArrivalBonusAndStocksTheBar) {
    press("backToLobbyButton", 2s);
    closePopUps();
    // Only the server is given the 500 tokens. The comparison of balances below holds only if the
    // client has taken them over.
    server().changePlayer({.tokens = 500});
    tap(fmt::format("DestinationButton[{}]", PARIS));
    press("sendSouvenirsBtn", 1s);
    press("buyAllItemsButton");
    press("closeButton", 5s);
    press("WelcomeScreen");
    expectBalancesOfServer();
    EXPECT_TRUE(model<DestinationModel>().selectedDestination->collectionCompleted);
    EXPECT_EQ(state("win_by_2"), "owned");
}

TEST_F(Collections, AShortBalancePostsNothingAndNewTokensCountUp) {
    // Only the model's amount is lowered while the server still has 100 tokens, so it is the
    // client that has to turn the purchase down before anything is posted.
    user().tokens = 2;
    open();
    press("souvenir101/buyButton");
    EXPECT_THAT(popUps(), ElementsAre("ShoppingPopUp", "InsufficientTokensPopUpView"));
    EXPECT_THAT(requestsTo(PURCHASES), IsEmpty());
    EXPECT_EQ(notice(), "");

    // The text counts from 2 to 22 and has to be halfway, at 12, after 1 s. The fixture's send()
    // would add 100 ms, which at 10 tokens a second gives 13, outside the tolerance of 0.5.
    context().moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_INCREASED, {key::tokensAmount = 22});
    wait(1s);
    EXPECT_NEAR(textToNumber(text("tokensBalanceMc/tokensAmountTxt")), 12, 0.5);
}

TEST_F(Collections, APurchaseInCoinsSetsTheCoinBalance) {
    openMixed();
    // A made-up answer leaves the server's own balances alone, so the amounts are compared with
    // this text. It names no remaining tokens, and the model must then keep those it has.
    answer(PURCHASES, {R"({"ItemsData": [{"id": 50, "itemId": 1, "status": "accepted"}], "remainingCoins": 900})"});
    const double tokens = user().tokens;
    press("souvenir1/buyButton", 3s);
    EXPECT_THAT(posted("currency_type"), ElementsAre("coins"));
    EXPECT_EQ(user().coins, 900);
    EXPECT_EQ(text("ProfileBarView/coinsAmountTxt"), "900.00");
    EXPECT_EQ(user().tokens, tokens);
}

TEST_F(Collections, ASouvenirWithoutAPriceCostsNothingAndShowsNoNotice) {
    openMixed();
    // The prices are added as plain numbers, and a missing one counts as nothing: 100 + 12.5 + 0 =
    // 112.50.
    EXPECT_EQ(text("buyAllItemsButton/priceTxt"), "112.50");
    press("souvenir3/buyButton");
    EXPECT_EQ(notice(), "");
    EXPECT_THAT(requestsTo(PURCHASES), IsEmpty());
}

TEST_F(Collections, ARefusedPurchaseIsReportedAndChangesNothing) {
    openMixed();
    // The error comes together with an item and a balance of 0. The error decides: neither the
    // gift nor the balance may be taken over.
    answer(PURCHASES, {R"({"error": "Sold out", "ItemsData": [{"id": 50, "itemId": 1}], "remainingCoins": 0})"});
    overhear({ClientEvent::HTTP_REQUEST_ERROR});
    press("buyAllItemsButton");
    EXPECT_THAT(posted("item_ids"), ElementsAre("1,2,3"));
    EXPECT_THAT(posted("currency_type"), ElementsAre("coins"));
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0][key::error], "Sold out");
    EXPECT_EQ(notice(), "");
    EXPECT_THAT(user().gifts, IsEmpty());
    expectBalancesOfServer();
}

TEST_F(Collections, AnEmptyHeldInventoryIsReplacedOnScreen) {
    // A list that is held but empty must not pass for a loaded inventory, or the screen would stay
    // without souvenirs.
    shopping().collectionsInventory = ItemList{};
    open();
    EXPECT_TRUE(canTap("souvenir101/buyButton"));
}

TEST_F(Collections, AnUnreadableInventoryLeavesAWayOut) {
    answer("/shop/souvenirs", {"<html>"});
    open();
    EXPECT_TRUE(sees("waitMc"));
    closePopUps();
}

TEST_F(Collections, AShoppingModuleOfThatKindHoldsTheScreenAndFollowsUnlocks) {
    open();
    closePopUps();
    const auto module = std::make_shared<shop::ShoppingModule>();
    module->name = "souvenirShop";
    module->setShoppingType(ShoppingType::COLLECTION);
    // The greatest depth puts the module in front of its neighbours, so that they do not cover its
    // buttons.
    module->setDepth(std::numeric_limits<int>::max());
    find("ProfileBarView").parent()->addChild(module);
    wait(1500ms);
    EXPECT_TRUE(canTap("souvenirShop/souvenir101/buyButton"));

    press("CollectionBackButton");
    EXPECT_EQ(state("collection3"), "disable");
    // The collection on show has to change its state from the event alone, without being opened
    // again.
    send({ClientEvent::DESTINATION_UNLOCKED, {key::unlockedDestinationId = 3}});
    EXPECT_EQ(state("collection3"), "enable");

    overhear({ClientEvent::HIDE_COLLECTIONS_POPUP});
    press("closeButton");
    ASSERT_THAT(heard, SizeIs(1));
    // The event names the module itself as the owner, which tells listeners which panel is to be
    // closed.
    EXPECT_EQ(heard[0][key::panelOwner], module);
}

TEST_F(Collections, TheArrowsGoRoundEveryDestinationThatHasOpened) {
    open();
    // Las Vegas comes first, so going back leads round to Hawaii, which can be looked at although
    // it is locked. Two steps forward then pass Las Vegas again and end in Paris.
    press("destinationTitleSelector/backButton", 1100ms);
    EXPECT_TRUE(sees("HawaiiTitle"));
    EXPECT_TRUE(sees("lockedMaskMc"));
    EXPECT_FALSE(sees("buyAllItemsButton"));
    EXPECT_THAT(text("souvenir601/levelNeededTxt"), StartsWith("NEED LEVEL"));

    press("destinationTitleSelector/forwardButton");
    press("destinationTitleSelector/forwardButton", 1100ms);
    EXPECT_TRUE(sees("ParisTitle"));
    EXPECT_TRUE(canTap("souvenir201/buyButton"));
    EXPECT_FALSE(canTap("souvenir101/buyButton"));

    press("CollectionBackButton");
    press("collection3");
    EXPECT_FALSE(sees("collectionItemsView")) << "Tokyo is locked";
}

TEST_F(Collections, EveryCityHasItsSign) {
    for (const std::string city :
         {"Aspen", "Cancun", "Egypt", "Hawaii", "HongKong", "Jamaica", "LasVegas", "LosAngeles", "Miami", "Monaco",
          "NewYorkCity", "Paris", "Patagonia", "RioDeJaneiro", "Rome", "SouthAfrica", "Sydney", "Tokyo"}) {
        const auto title = shop::DestinationTitleFactory::createButton(city + "DestinationButton", 1);
        EXPECT_EQ(require(title, city).className(), city + "Title");
    }

    // Only the class name is changed, to one that has no sign. The plain sign then takes its text
    // from the destination's name, which is still Las Vegas.
    model<DestinationModel>().selectedDestination->className = "AtlantisDestinationButton";
    open();
    EXPECT_EQ(text("PlainDestinationTitle"), "Las Vegas");
}

} // namespace
} // namespace vevizir
