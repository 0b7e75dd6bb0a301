/*
 * Plays a slot with the boosters of its bar and compares three views of one state: the armed item
 * in the shopping model, the label of a booster's clip, and the balances that the server holds.
 * Most tests begin with play(), which enters the slot and sets the token balance, then arm
 * boosters with press() and run whole spins with spin(). An inventory answer that a test makes up
 * has to be in place before reloadInventory() asks for it.
 */
#include "ShopTest.h"

namespace vevizir {
namespace {

using namespace testing;

class BoosterBar : public ShopTest {
protected:
    void play(double tokens) {
        arrive(100);
        openDestination(LAS_VEGAS);
        // The client keeps its own copy of the balance, so the server, the model and the listeners
        // of the event are given the same amount.
        server().changePlayer({.tokens = tokens});
        user().tokens = tokens;
        send({ClientEvent::USER_TOKENS_AMOUNT_UPDATED, {key::tokensAmount = tokens}});
    }

    void travel(int destination) {
        press("backToLobbyButton", 2s);
        closePopUps();
        openDestination(destination);
    }

    // Returns the coins won.
    double spin(server::Outcome outcome) {
        server().forceNextSpin(outcome);
        press("spinBtn");
        until(SlotEvent::SPIN_COMPLETED);
        wait(10s);
        closePopUps();
        return model<SlotModel>().spinResult()->coinsWon;
    }

    void buySouvenir(int id) {
        press("sendPostcardBtn", 1500ms);
        press(fmt::format("souvenir{}/buyButton", id), 3s);
        press("closeButton");
    }

    void reloadInventory() {
        context().contextBus.send(ShoppingEvent::REQUEST_SHOPPING_INVENTORY_DATA,
                                  {key::shoppingType = ShoppingType::GAME});
        wait(100ms);
    }

    // 0 stands for no armed booster, so no item in these tests may have it as its id.
    int armedId() { return shopping().selectedGameShoppingItem ? shopping().selectedGameShoppingItem->id : 0; }
};

TEST_F(BoosterBar, APaidBoosterMultipliesTheWinAndStaysArmed) {
    play(50);
    // Measures the win without a booster first. If it is 20 coins, the spin with win_by_3 has to
    // bring 60, which needs the same bet on both spins.
    const double plainWin = spin(server::Outcome::SmallWin);

    press("win_by_2");
    // Arming a second booster releases the first, and the spin then costs the price of win_by_3
    // alone.
    press("win_by_3");
    EXPECT_EQ(state("win_by_2"), "enable");
    EXPECT_DOUBLE_EQ(spin(server::Outcome::SmallWin), 3 * plainWin);
    EXPECT_EQ(user().tokens, 50 - textToNumber(text("win_by_3/priceTxt")));
    EXPECT_EQ(state("win_by_3"), "selected");
    expectBalancesOfServer();

    press("win_by_3");
    EXPECT_EQ(armedId(), 0);
}

TEST_F(BoosterBar, AFreeSpinsBoosterIsPaidOnceAndDisarmedByItsSpins) {
    play(50);
    const double price = textToNumber(text("2_free_spins/priceTxt"));
    press("2_free_spins");
    spin(server::Outcome::NoWin);
    // The free spins run on without a press and send requests of their own, hence two requests or
    // more but one price.
    wait(30s);
    closePopUps();
    EXPECT_THAT(requestsTo("/slot/spin"), SizeIs(Ge(2)));
    EXPECT_EQ(user().tokens, 50 - price);
    EXPECT_EQ(armedId(), 0);
    EXPECT_EQ(state("2_free_spins"), "enable");
    expectBalancesOfServer();
}

TEST_F(BoosterBar, ABoosterThatCannotBePaidIsTurnedDown) {
    play(1);
    for (const auto& [tokens, popUp] : {std::pair{1, "InsufficientTokensPopUpView"}, {0, "RunOutOfTokensPopUpView"}}) {
        user().tokens = tokens;
        press("win_by_5");
        EXPECT_THAT(popUps(), ElementsAre(popUp));
        EXPECT_EQ(armedId(), 0);
        EXPECT_EQ(state("win_by_5"), "enable");
        closePopUps();
    }
}

TEST_F(BoosterBar, AnOwnedBoosterPaysForOneSpinAndIsThenSilentlyDisarmed) {
    // Exactly the price of souvenir 101, so no tokens are left that could pay for the booster.
    play(3);
    buySouvenir(101);
    ASSERT_EQ(user().tokens, 0);
    press("win_by_2");
    EXPECT_EQ(state("win_by_2"), "owned_selected");

    // Listening starts after the booster is armed, so only the spin and the disarming are heard.
    // With 0 tokens left, using up the last booster must not be announced as a failure to pay.
    overhear({ClientEvent::INSUFFICIENT_TOKENS, ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP});
    spin(server::Outcome::NoWin);
    EXPECT_THAT(requestsTo("/slot/spin").back().parameters, Contains(testing::Key("gift_item_id")));
    EXPECT_EQ(state("win_by_2"), "enable");
    EXPECT_EQ(armedId(), 0);
    EXPECT_THAT(takeHeard(), IsEmpty());
    expectBalancesOfServer();
}

TEST_F(BoosterBar, ACollectedGiftCountsOnce) {
    play(50);
    const auto item = shopping().getGameshopInventoryItemByID(101);
    user().gifts.push_back(std::make_shared<GiftItemVO>(GiftItemVO{.id = 900, .status = "viewed", .itemVO = item}));
    reloadInventory();

    send({ClientEvent::COLLECT_FREE_GIFT, {key::giftId = 0, key::boosterId = 900}});
    EXPECT_EQ(user().gifts.back()->status, "accepted");
    EXPECT_EQ(state("win_by_2"), "owned");
    EXPECT_EQ(text("win_by_2/priceTxt"), "1");
}

TEST_F(BoosterBar, ABoosterBoughtByItselfSetsTheBalancesAndCountsAsOwned) {
    play(50);
    const auto item = shopping().getGameshopInventoryItemByID(101);
    const GiftList bought{std::make_shared<GiftItemVO>(GiftItemVO{.status = "accepted", .itemVO = item})};
    // The server knows nothing of this purchase, so the balances are compared with the event's own
    // numbers.
    send({ShoppingEvent::ITEM_PURCHASED,
          {key::purchasedItems = bought, key::remainingCoins = 900, key::remainingTokens = 0}});
    reloadInventory();
    EXPECT_EQ(text("ProfileBarView/coinsAmountTxt"), "900.00");
    EXPECT_EQ(user().tokens, 0);
    EXPECT_EQ(state("win_by_2"), "owned");
}

TEST_F(BoosterBar, TheArmedBoosterIsNeverOutOfSight) {
    play(50);
    press("win_by_2");
    reloadInventory();
    EXPECT_EQ(state("win_by_2"), "selected");

    // The armed item is exchanged for the one of the same type in Paris, not merely kept.
    travel(PARIS);
    EXPECT_EQ(state("win_by_2"), "selected");
    EXPECT_EQ(shopping().selectedGameShoppingItem->destinationName, "Paris");

    // This answer offers win_by_3 alone. The armed win_by_2 has no counterpart in it and has to be
    // released.
    answer("/shop/boosters", {R"({"InventoryData": [
        {"id": 7, "description": "Triple", "boosterType": "win_by_3", "destination": {"id": 2}}]})"});
    reloadInventory();
    EXPECT_EQ(armedId(), 0);
}

TEST_F(BoosterBar, FollowsTheSlotsLocksAndComesBackAfterAnyVisit) {
    play(50);
    press("win_by_2");
    send({ShoppingEvent::DISABLE_SHOPPING_ITEMS, {key::unselectAll = false}});
    // The lock takes hold with a delay: about 100 ms after the event a tap still gets through, and
    // 400 ms later it does not.
    EXPECT_TRUE(canTap("win_by_3"));
    wait(400ms);
    EXPECT_FALSE(canTap("win_by_3"));
    EXPECT_EQ(state("win_by_2"), "selected_disable");

    send({ShoppingEvent::DISABLE_SHOPPING_ITEMS, {key::unselectAll = true}});
    wait(400ms);
    EXPECT_EQ(armedId(), 0);

    const DisplayObject& bar = find("GameshopDisplay");
    send({ShoppingEvent::DISABLE_SHOPPING_ITEMS, {key::hide = true}});
    EXPECT_FALSE(bar.visible);
    press("backToLobbyButton", 1s);
    EXPECT_TRUE(bar.visible);
}

TEST_F(BoosterBar, InventoriesAreGroupedByTypeAndSurviveABadAnswer) {
    arrive(50);
    const auto ids = [&] {
        std::vector<int> list;
        for (const auto& item : shopping().gameInventory.value()) list.push_back(item->id);
        return list;
    };
    overhear({ShoppingEvent::GAMESHOP_INVENTORY_DATA_RECEIVED, ClientEvent::HTTP_REQUEST_ERROR});
    constexpr auto REFUSAL = R"({"error": {"message": "no"}})";

    answer("/shop/boosters", {REFUSAL});
    reloadInventory();
    EXPECT_THAT(ids(), IsEmpty());

    // The type is matched with its case, so item 3 is dropped. The two of win_by_2 stand together
    // in the order they were sent, ahead of the free spins: 2, 4, 1.
    answer("/shop/boosters", {R"({"InventoryData": [
        {"id": 1, "boosterType": "3_free_spins"}, {"id": 2, "boosterType": "win_by_2"},
        {"id": 3, "boosterType": "WIN_BY_2"}, {"id": 4, "boosterType": "win_by_2"}]})"});
    reloadInventory();
    EXPECT_THAT(ids(), ElementsAre(2, 4, 1));
    heard.clear();

    for (const char* body : {REFUSAL, "<html>"}) {
        answer("/shop/boosters", {body});
        reloadInventory();
        EXPECT_THAT(ids(), ElementsAre(2, 4, 1));
    }
    // The two bad answers bring one event between them, and it carries the three items still held.
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_THAT(heard[0][key::inventory], SizeIs(3));
}

} // namespace
} // namespace vevizir
