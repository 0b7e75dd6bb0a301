/*
 * Buys coins and tokens through the currency pop-up and follows the credit from the total in a row
 * to the user model, the profile bar and the server. A purchase goes through the opening button,
 * the row's buy button and the payment dialog, in that order. The tests put something in between:
 * a cancelled dialog, a lost receipt, a reload of the packages, or a spin that is still turning.
 */
#include "ShopTest.h"

namespace vevizir {
namespace {

using namespace testing;

constexpr auto PACKAGES = "/shop/packages";

class BuyCurrency : public ShopTest {
protected:
    bool busy() { return sees("BuyCurrencyPopUp/ProcessNotifier"); }

    std::vector<std::string> prices() {
        std::vector<std::string> shown = texts();
        // Every text that does not start with a dollar sign is dropped, which leaves the prices of
        // the rows in view.
        std::erase_if(shown, [](const std::string& line) { return !line.starts_with('$'); });
        return shown;
    }
};

TEST_F(BuyCurrency, CoinsAndTokensAreCreditedAsTheirRowsSay) {
    arrive(10, "gold");
    const struct {
        const char* button;
        std::string row;
        // A reference into the model, so that the same name reads the amount before and after the
        // purchase.
        double& balance;
    } purchases[] = {{"buyCoinsBtn", "package3", user().coins}, {"buyTokensBtn", "package7", user().tokens}};

    for (const auto& [button, row, balance] : purchases) {
        const double before = balance;
        press(button, 1s);
        EXPECT_TRUE(sees("frequentFlyerCard"));
        const std::string total = text(row + "/totalCoinsTxt");
        press(row + "/buyButton");
        EXPECT_EQ(text("processStatusTxt"), "Processing transaction...");
        press("dialogOkBtn");
        EXPECT_EQ(text("processStatusTxt"), "Transaction processed successfully!");
        wait(2s);
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_EQ(formatNumber(balance - before), total);
        expectBalancesOfServer();
    }
    // One answer holds the packages of both currencies, so the second pop-up opens without asking
    // again.
    EXPECT_THAT(requestsTo(PACKAGES), SizeIs(1));
}

TEST_F(BuyCurrency, ACancelledPurchaseLeavesTheViewOpenAndClosingLeavesNothingBehind) {
    arrive(10);
    press("buyCoinsBtn", 1s);
    EXPECT_FALSE(sees("frequentFlyerCard"));
    press("package1/buyButton");
    press("dialogCancelBtn");
    EXPECT_FALSE(busy());
    EXPECT_THAT(requestsTo("/shop/receipt"), IsEmpty());
    expectBalancesOfServer();
    press("closeButton");

    // Counted after the pop-up has been open once, so that anything set up for good by the first
    // opening is not taken for a leftover.
    const std::size_t registrations = context().registrationCount();
    press("buyTokensBtn", 1s);
    press("closeButton");
    EXPECT_EQ(context().registrationCount(), registrations);
}

TEST_F(BuyCurrency, APurchaseWhoseReceiptIsLostShowsOnceFromTheNextLaunchOn) {
    arrive(10);
    const double coins = user().coins;
    answer("/shop/receipt", HttpAnswer::failed("timeout"));
    press("buyCoinsBtn", 1s);
    const std::string total = text("package1/totalCoinsTxt");
    press("package1/buyButton");
    press("dialogOkBtn", 1s);
    EXPECT_EQ(server().player().coins, coins);

    // With 1000 coins and a package of 500, both launches have to show 1500. A second launch that
    // showed 2000 would have credited the same purchase again.
    for (int launches = 1; launches <= 2; ++launches) {
        quit();
        enterLobby();
        EXPECT_EQ(formatNumber(user().coins - coins), total) << launches;
        expectBalancesOfServer();
    }
}

TEST_F(BuyCurrency, TheSuccessTextShowsAlsoWhenAReloadHasEndedTheWait) {
    arrive(10);
    press("buyCoinsBtn", 1s);
    press("package1/buyButton");
    // The level event reloads the packages while the dialog is still open, and the end of that
    // reload takes the notice away. Confirming the dialog has to bring it back.
    send({ClientEvent::USER_LEVEL_UPDATED, {key::levelData = user().currentLevel}});
    ASSERT_FALSE(busy());
    press("dialogOkBtn");
    EXPECT_TRUE(busy());
    EXPECT_FALSE(canTap("package1/buyButton"));
}

TEST_F(BuyCurrency, WhatIsBoughtWhileTheReelsTurnOutlastsTheSpin) {
    arrive(10);
    openDestination(LAS_VEGAS);
    const struct {
        server::Outcome outcome;
        const char *button, *row;
        bool levelsUp = false;
    } spins[] = {{server::Outcome::NoWin, "buyCoinsBtn", "package1/buyButton"},
                 {server::Outcome::SmallWin, "buyCoinsBtn", "package1/buyButton"},
                 {server::Outcome::SmallWin, "buyTokensBtn", "package7/buyButton"},
                 {server::Outcome::NoWin, "buyCoinsBtn", "package1/buyButton", true}};

    for (const auto& [outcome, button, row, levelsUp] : spins) {
        server().changePlayer({.oneSpinBeforeLevelUp = levelsUp});
        server().forceNextSpin(outcome);
        press("spinBtn");
        // The spin was asked for before this purchase, so its result must not set the balances
        // back to what they were without it.
        press(button);
        press(row);
        press("dialogOkBtn", 12s);
        closePopUps();
        expectBalancesOfServer();
    }
    // The player arrives at level 5, and one of the four spins is made to level up.
    EXPECT_EQ(user().currentLevel->levelIndex, 6u);
}

TEST_F(BuyCurrency, AReloadReplacesTheRowsAndDoesNotKeepAFinishedPurchaseOpen) {
    arrive(10);
    press("buyCoinsBtn", 1s);
    press("package1/buyButton");
    press("dialogOkBtn");

    // The currency is matched without regard to case, so 1, 2 and 3 remain, dearest first.
    // "coinspromo" and the package without a currency are left out, and a whole price is shown
    // without decimals.
    answer(PACKAGES, {R"({"CurrencyPackagesData": [
        {"id": 1, "price": 19.99, "currencyType": "Coins"}, {"id": 2, "price": 5, "currencyType": "coins"},
        {"id": 3, "price": 100.5, "currencyType": "COINS"}, {"id": 4, "price": 1, "currencyType": "coinspromo"},
        {"id": 5, "price": 2}]})"});
    send({ClientEvent::USER_LEVEL_UPDATED, {key::levelData = user().currentLevel}});
    EXPECT_THAT(prices(), ElementsAre("$100.50", "$19.99", "$5"));
    EXPECT_THAT(shopping().tokenPackages, IsEmpty());
    // The reload came while the success text was up, and the pop-up must still close by itself.
    wait(2s);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(BuyCurrency, TheLoadingNoticeAlwaysEnds) {
    arrive(10);
    // A readable answer without any packages has to end the notice just as a failed one does.
    answer(PACKAGES, {"{}"});
    press("buyCoinsBtn", 1s);
    EXPECT_FALSE(busy());
    press("closeButton");

    // With nothing held, the next opening asks again.
    answer(PACKAGES, {"<html>"});
    overhear({ClientEvent::HTTP_REQUEST_ERROR});
    press("buyCoinsBtn", 1s);
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_FALSE(busy());
}

} // namespace
} // namespace vevizir
