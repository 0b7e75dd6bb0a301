/*
 * Follows a currency sale from its opening event through picture loading and purchase to its
 * closing event. The sale shown comes from one of three records on the user model, chosen by the
 * payload and by whether a destination is open. Tests replace or alter that record before calling
 * showSale, whose half second lets the picture load. Pictures are cached by file name, so the
 * order of showings within a test matters.
 */
#include "game/popup/PopUpTest.h"

namespace vevizir::popup {
namespace {

constexpr auto BUY = "CurrencySalePopUpView/buyBtn";
constexpr auto CLOSE = "CurrencySalePopUpView/closeBtn";

class Sale : public PopUpTest {
protected:
    Sale() { enterQuietLobby(); }

    std::shared_ptr<CurrencySaleVO> saleWith(std::string_view picture, std::string currencyType = "coins") {
        // Works on a copy, so that preparing a variant leaves today's sale on the user as it was.
        auto sale = std::make_shared<CurrencySaleVO>(require(user().currencySale, "today's sale"));
        // The picture name is resolved against the existing address, so the variant is fetched
        // from the same place.
        sale->saleImageUrl = url::resolve(sale->saleImageUrl, picture);
        sale->currencyType = std::move(currencyType);
        return sale;
    }

    void showSale(std::initializer_list<PayloadEntry> payload = {}) {
        sendOnModule({ClientEvent::SHOW_CURRENCY_SALE_POPUP, payload});
        wait(0.5s);
    }
};

TEST_F(Sale, IsBoughtAndCreditedAndThenCloses) {
    // Adding both currencies makes the check hold whichever one the sale of the day credits.
    const auto balances = [this] { return server().player().coins + server().player().tokens; };
    const double before = balances();
    showSale({key::closeAndForget = true});

    tap(BUY);
    wait(0.5s);
    tap("dialogOkBtn");
    until(ClientEvent::COIN_PACKAGE_PURCHASED);
    // The pop-up closes about two seconds after the purchase. At 1.9 it is still open but takes no
    // taps: the close button does nothing, and a second purchase would show in the balance below.
    wait(1.9s);
    tap(CLOSE);
    tap(BUY);
    EXPECT_THAT(popUps(), ElementsAre("CurrencySalePopUpView"));
    EXPECT_EQ(balances(), before + user().currencySale->totalCurrencyAmount);
    EXPECT_EQ(user().coins + user().tokens, balances());

    wait(0.2s);
    EXPECT_THAT(popUps(), IsEmpty());
    expectSentInOrder({ClientEvent::COIN_PACKAGE_PURCHASED, ClientEvent::HIDE_CURRENCY_SALE_POPUP});
}

TEST_F(Sale, CanBeLeftAfterAnAbandonedPurchase) {
    showSale({key::closeAndForget = true});
    tap(BUY);
    wait(0.5s);
    tap("dialogCancelBtn");
    wait(0.5s);
    tap(CLOSE);

    EXPECT_THAT(popUps(), IsEmpty());
    // With closeAndForget, leaving by the button sends the forced event, whereas the closing after
    // a purchase sends the plain one.
    expectSentInOrder({ClientEvent::HIDE_CURRENCY_SALE_POPUP_FORCED});
}

TEST_F(Sale, TheOccasionChoosesPictureAndLayout) {
    struct Case {
        // Names the field of the user model that this case fills, so that one loop can serve all
        // three records.
        std::shared_ptr<CurrencySaleVO> UserModel::*record;
        std::shared_ptr<CurrencySaleVO> sale;
        const char* picture;
        double closeX;
        double scale;
    };
    // An open destination adds its name to some pictures: sale_welcome.png becomes
    // sale_welcome_las_vegas.png, while the sale_art pictures keep theirs. Level-up sales are
    // shown at scale 1, the others at 1.3.
    const Case cases[] = {
        {&UserModel::currencySale, saleWith("sale_art_2.png"), "sale_art_2.png", 662, 1.3},
        {&UserModel::destinationCurrencySale, saleWith("sale_welcome.png"), "sale_welcome_las_vegas.png", 738, 1.3},
        {&UserModel::levelUpCurrencySale, saleWith("sale_level_up.png", "CoinsPromo"), "sale_level_up_las_vegas.png",
         738, 1},
        {&UserModel::levelUpCurrencySale, saleWith("sale_art_3.png", "coinspromo"), "sale_art_3.png", 732, 1},
        {&UserModel::levelUpCurrencySale, saleWith("sale_art_4.png", "tokens"), "sale_art_4.png", 786, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        // Tags are dropped and only the first placeholder is filled in, which gives "12,500 or
        // {coins}".
        each.sale->description = "<b>{coins}</b> or {coins}";
        each.sale->totalCurrencyAmount = 12500;
        user().*each.record = each.sale;
        // The payload marks only the level-up sale. The other two are told apart by whether a
        // destination is open.
        pretendOpenDestination(each.record != &UserModel::currencySale);

        for (int showing = 0; showing < 2; ++showing) {
            showSale({key::isLevelUpSale = each.record == &UserModel::levelUpCurrencySale});
            EXPECT_EQ(text("CurrencySalePopUpView/descriptionTxt"), "12,500 or {coins}");
            EXPECT_EQ(find("CurrencySalePopUpView").scaleX, each.scale);
            EXPECT_EQ(find(CLOSE).x, each.closeX);
            tap(CLOSE);
        }
        EXPECT_THAT(called(), Contains(HasSubstr(each.picture)).Times(1)) << "the second showing is from the cache";
    }
}

TEST_F(Sale, WithoutARecordOrAPictureItGivesWayAtOnce) {
    user().levelUpCurrencySale = nullptr;
    user().currencySale->saleImageUrl.clear();
    // The first pass meets a sale with an empty picture address, the second a missing level-up
    // record.
    for (const bool isLevelUpSale : {false, true}) {
        sendOnModule({ClientEvent::SHOW_CURRENCY_SALE_POPUP, {key::isLevelUpSale = isLevelUpSale}});
        EXPECT_THAT(popUps(), IsEmpty());
        expectSentInOrder({ClientEvent::HIDE_CURRENCY_SALE_POPUP});
    }
}

TEST_F(Sale, OneThatNeedsADestinationsPictureGivesWayInTheLobby) {
    // This picture needs a destination's name added, and in the lobby there is none to add.
    user().levelUpCurrencySale = saleWith("sale_level_up.png", "coinspromo");
    showSale({key::isLevelUpSale = true});
    EXPECT_THAT(popUps(), IsEmpty());
    expectSentInOrder({ClientEvent::HIDE_CURRENCY_SALE_POPUP});
}

TEST_F(Sale, ASpinnerStandsInForASlowPicture) {
    game().http.latency = 2s;
    showSale();
    EXPECT_TRUE(sees("CurrencySalePopUpView/SpinLoader"));
    EXPECT_FALSE(sees(BUY));

    // Together with the half second in showSale this makes 2.5 seconds, more than the latency of
    // 2.
    wait(2s);
    EXPECT_FALSE(sees("CurrencySalePopUpView/SpinLoader"));
    EXPECT_TRUE(canTap(BUY));
}

TEST_F(Sale, ADamagedCachedPictureIsFetchedAnewAndReplaced) {
    game().storage.cache.save("sale_art_1.png", "cut off");
    user().currencySale = saleWith("sale_art_1.png");
    for (int showing = 0; showing < 2; ++showing) {
        showSale();
        EXPECT_TRUE(canTap(BUY));
        tap(CLOSE);
    }
    // One fetch for two showings: the damaged file is not used, and the good one stored in its
    // place serves the second.
    EXPECT_THAT(called(), Contains(HasSubstr("sale_art_1.png")).Times(1));
}

TEST_F(Sale, APictureThatFailsToLoadLeavesOnlyTheWayOut) {
    user().currencySale = saleWith("sale_art_9.png");
    showSale();
    EXPECT_FALSE(sees(BUY));
    tap(CLOSE);
    expectSentInOrder({ClientEvent::HIDE_CURRENCY_SALE_POPUP});
}

TEST_F(Sale, APictureThatCannotBeCachedIsShownAllTheSame) {
    // A folder stands where the file belongs.
    const auto file = game().storage.cache.save("sale_art_1.png", "");
    std::filesystem::remove(file);
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear the
    // way for the file.
    std::filesystem::create_directories(file / "in_the_way");

    user().currencySale = saleWith("sale_art_1.png");
    showSale();
    EXPECT_TRUE(canTap(BUY));
    EXPECT_TRUE(canTap(CLOSE));
}

} // namespace
} // namespace vevizir::popup
