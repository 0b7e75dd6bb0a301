/*
 * Checks that a purchase in the store ends in exactly one credit on the server, whatever happens
 * on the way. A purchase yields a receipt that is posted to the server, and a receipt whose post
 * failed is kept and posted again at the next launch. The tests disturb the first post, relaunch
 * or restart the game, and then compare the server's coins, the game's own balance and the
 * receipts still kept.
 */
#include "game/service/ServiceTest.h"
#include "game/service/purchase/Receipts.h"

namespace vevizir {
namespace {

using namespace testing;

constexpr auto RECEIPTS = "/shop/receipt";

class Purchase : public ServiceTest {
protected:
    Purchase() { enter(); }

    // Runs again at each relaunch, so the store's script is set to accept each time.
    void enter() {
        logIn();
        game().device.localStore->script.purchase = device::Outcome::accepted;
    }
    void relaunch() {
        quit();
        enter();
        // Leaves time for kept receipts to be posted and answered.
        wait(1s);
    }
    void ask(int packageId) { model<ISocialService>().buyCurrencyPackage(packageId, "", 0); }
    // By how much the server's coins grow.
    double buy(int packageId) {
        const double before = coins();
        ask(packageId);
        wait(1s);
        return coins() - before;
    }
    double coins() { return server().player().coins; }
};

TEST_F(Purchase, IsConsumedAndCreditedOnce) {
    EXPECT_GT(buy(1), 0);
    EXPECT_THAT(calledWith("store consume"), ElementsAre("store consume currency_package_1"));
    EXPECT_EQ(model<UserModel>().coins, coins());

    relaunch();
    EXPECT_THAT(requestsTo(RECEIPTS), IsEmpty());
}

TEST_F(Purchase, IsCreditedExactlyOnceWhateverBecomesOfItsFirstPost) {
    // An undisturbed purchase sets the amount that each mishap's purchase must bring in the end.
    const double amount = buy(1);
    const std::pair<const char*, Callback> mishaps[] = {
        {"never arrives", [&] { answer(RECEIPTS, HttpAnswer::failed("timeout")); }},
        {"meets a false certificate", [&] { answer(RECEIPTS, HttpAnswer::refused("not trusted")); }},
        {"has a malformed address", [&] { model<GameModel>().currencyAmountUpdateUrl = "null"; }},
        {"is refused", [&] { answer(RECEIPTS, {R"({"error": {"message": "Try later"}})"}); }},
        {"meets a login page", [&] { answer(RECEIPTS, {"<html>Free Wi-Fi</html>"}); }},
        {"is answered without balances", [&] { answer(RECEIPTS, {R"({"UserData": {}})"}); }},
        {"has a stale login", [&] { model<GameModel>().authenticityToken = "stale"; }},
        {"is credited, but the answer is lost",
         [&] {
             // The server has already acted when its answer is replaced, so here the receipt
             // reaches it twice. The second post must bring the balances without a second credit:
             // `before + amount`, not twice the amount.
             game().http.tamper = [](const HttpRequest&, HttpAnswer& lost) { lost = HttpAnswer::failed("reset"); };
         }},
    };
    for (const auto& [what, arrange] : mishaps) {
        SCOPED_TRACE(what);
        const double before = coins();
        // Asked for anew in each round, as the relaunch at the end of the last one brought another
        // context.
        overhear({ClientEvent::HTTP_REQUEST_ERROR});
        arrange();
        buy(1);
        EXPECT_THAT(takeHeard(), Contains(ClientEvent::HTTP_REQUEST_ERROR));
        // The game shows no coins that the server hasn't confirmed, even in the case where they
        // were in fact credited.
        EXPECT_EQ(model<UserModel>().coins, before);

        relaunch();
        EXPECT_EQ(coins(), before + amount);
        EXPECT_EQ(model<UserModel>().coins, before + amount);
        EXPECT_THAT(KeptReceipts::all(), IsEmpty());
    }
}

// Otherwise the error pop-up would end every later launch.
TEST_F(Purchase, AKeptReceiptThatIsRefusedIsNotPostedAgain) {
    // An order that the server doesn't know. The first launch posts it and is refused; the second
    // must find nothing left to post.
    KeptReceipts::keep({.orderId = "forged", .productId = "currency_package_1"});
    relaunch();
    ASSERT_THAT(requestsTo(RECEIPTS), ElementsAre(Field(&server::ReceivedRequest::refused, true)));
    relaunch();
    EXPECT_THAT(requestsTo(RECEIPTS), IsEmpty());
}

TEST_F(Purchase, OverlappingPurchasesKeepTheirOwnPackages) {
    const double both = buy(1) + buy(2);
    const double before = coins();
    // Slow answers make the second purchase start before the first has ended.
    game().http.latency = 1s;
    overhear({ClientEvent::COIN_PACKAGE_PURCHASED});
    ask(1);
    ask(2);
    wait(5s);

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0][key::currencyPackageId], 1);
    EXPECT_EQ(heard[1][key::currencyPackageId], 2);
    EXPECT_EQ(model<UserModel>().coins, before + both);
    EXPECT_THAT(KeptReceipts::all(), IsEmpty());
}

TEST_F(Purchase, SurvivesARestartInItsMiddleAndWorksAfterIt) {
    const double amount = buy(1);
    const double before = coins();
    // Not waited for, so the restart falls in the middle of the purchase.
    ask(1);
    context().contextBus.send(ClientEvent::RESTART_APPLICATION, {key::facebook_login = false});
    ASSERT_TRUE(waitFor([&] { return game().context() && canTap("playAsGuestBtn"); }));
    tap("playAsGuestBtn");
    until(ClientEvent::GAME_READY);
    wait(1s);
    EXPECT_EQ(coins(), before + amount);

    // Empties the list of calls, so that the count below covers the next purchase alone.
    called();
    EXPECT_EQ(buy(1), amount);
    EXPECT_THAT(calledWith("store consume"), SizeIs(1));
    // Three purchases and three posts: the one that the restart cut into was not posted twice.
    EXPECT_THAT(requestsTo(RECEIPTS), SizeIs(3));
}

TEST_F(Purchase, EndsTheWaitWhenCancelledOrWithoutAStore) {
    overhear({SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER, ClientEvent::COIN_PACKAGE_PURCHASED});
    game().device.localStore->script.purchase = device::Outcome::cancelled;
    EXPECT_EQ(buy(1), 0);
    // With no store at all, the purchase must end in the same event as a cancelled one, or the
    // player would be left waiting.
    game().device.store.reset();
    EXPECT_EQ(buy(1), 0);
    EXPECT_THAT(takeHeard(),
                ElementsAre(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER, SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER));
}

TEST_F(Purchase, OnlyABalanceThatGrowsIsCelebrated) {
    auto& user = model<UserModel>();
    overhear({SoundEvent::DAILY_BONUS, ClientEvent::USER_COINS_AMOUNT_INCREASED, ClientEvent::USER_COINS_AMOUNT_UPDATED,
              ClientEvent::USER_TOKENS_AMOUNT_INCREASED, ClientEvent::USER_TOKENS_AMOUNT_UPDATED});
    // Only the tokens grow, by 5. The coins are passed as they stand, so they are announced as
    // updated, without the sound or the event for an increase.
    const double tokens = user.tokens + 5;
    applyBalances(user.coins, tokens, user, context().moduleBus);
    // Read before `takeHeard()`, which empties `heard`.
    EXPECT_EQ(heard.back()[key::tokensAmount], tokens);
    EXPECT_EQ(user.tokens, tokens);
    EXPECT_THAT(takeHeard(), ElementsAre(ClientEvent::USER_COINS_AMOUNT_UPDATED, SoundEvent::DAILY_BONUS,
                                         ClientEvent::USER_TOKENS_AMOUNT_INCREASED));
}

} // namespace
} // namespace vevizir
