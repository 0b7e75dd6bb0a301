/*
 * Covers the pop-ups for a player short of coins or tokens, and where their buttons lead: to the
 * shop, to the offer bar or back to the game. Balance, level and open destination are set directly
 * on the models before the event is sent, because they decide whether declining brings an offer.
 * The offer bar is a web page, which a scripted browser replaces where a test must steer it or
 * count the calls made on it.
 */
#include "engine/display/Clip.h"
#include "game/popup/PopUpTest.h"

namespace vevizir::popup {
namespace {

// A browser whose page does whatever the test says.
class ScriptedBrowser final : public device::IBrowser {
public:
    struct Page final : device::IWebView {
        void attach() override {}
        void detach() override {}
        void setRectangle(const Rect&) override {}
        void load(const std::string& to) override { address = to; }
        void historyBack() override { ++stepsBack; }
        std::string location() const override { return address; }
        void dispose() override { ++disposals; }
        // Reports a navigation as the page itself would, but leaves address alone, so address
        // still holds what the game last loaded.
        void goTo(const std::string& to) { raise(device::WebViewEvent::LOCATION_CHANGE, {device::key::location = to}); }

        std::string address;
        int stepsBack = 0;
        int disposals = 0;
    };

    // Keeps the latest page within the test's reach. It is null until a pop-up asks for a web
    // view.
    std::shared_ptr<device::IWebView> createWebView() override { return page = std::make_shared<Page>(); }
    void openOutside(const std::string& address) override { opened.push_back(address); }

    std::shared_ptr<Page> page;
    std::vector<std::string> opened;
};

class Shortage : public PopUpTest {
protected:
    Shortage() { enterQuietLobby(); }

    // Call this before the offer opens, since the page is created by whichever browser is in place
    // then. The device shares ownership, which keeps the returned reference valid until the
    // browser is replaced.
    ScriptedBrowser& scriptBrowser() {
        const auto browser = std::make_shared<ScriptedBrowser>();
        game().device.browser = browser;
        return *browser;
    }
};

TEST_F(Shortage, BuyingLeadsToTheMatchingShopAndNeverToTheOfferBar) {
    // Empty balances, level four and an open destination favour an offer, so a shop appearing
    // instead is due to the button.
    setPlayer(4, 0, 0);
    pretendOpenDestination(true);
    const std::tuple<EventType, const char*, EventType> cases[] = {
        {ClientEvent::SHOW_OUT_OF_COINS_POP_UP, "/buyCoinsButton", ClientEvent::SHOW_BUY_COINS_POPUP},
        {ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP, "/buyTokensButton", ClientEvent::SHOW_BUY_TOKENS_POPUP},
        {ClientEvent::INSUFFICIENT_COINS, "/buyCoinsButton", ClientEvent::SHOW_BUY_COINS_POPUP},
        {ClientEvent::INSUFFICIENT_TOKENS, "/buyTokensButton", ClientEvent::SHOW_BUY_TOKENS_POPUP},
    };
    for (const auto& [show, button, shop] : cases) {
        SCOPED_TRACE(show.value);
        sendOnModule(show);
        tap(popUps().at(0) + button);
        EXPECT_THAT(popUps(), ElementsAre("BuyCurrencyPopUp"));
        expectSentInOrder({SoundEvent::BUTTON_CLICKED, shop});
        // Closing the shop may send events of its own, so the journal is emptied before the next
        // case.
        closePopUps();
        sent();
    }
}

TEST_F(Shortage, DecliningLeadsToTheOfferBarOnlyWhenOneIsDue) {
    struct Case {
        EventType show;
        bool inDestination;
        unsigned level;
        double coins;
        double tokens;
        std::string placementId; // empty for no offer
    };
    // The two out-of pop-ups need an open destination, even at level one. The insufficient ones
    // ignore the destination but need level four and a low balance: 499 coins bring an offer and
    // 500 do not, 9 tokens do and 10 do not.
    const Case cases[] = {
        {ClientEvent::SHOW_OUT_OF_COINS_POP_UP, true, 1, 0, 0, "out-of-coins"},
        {ClientEvent::SHOW_OUT_OF_COINS_POP_UP, false, 1, 0, 0, ""},
        {ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP, true, 1, 9, 0, "out-of-tokens"},
        {ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP, false, 4, 9, 0, ""},
        {ClientEvent::INSUFFICIENT_COINS, false, 4, 499, 99, "not-enough-coins"},
        {ClientEvent::INSUFFICIENT_COINS, true, 4, 500, 0, ""},
        {ClientEvent::INSUFFICIENT_COINS, true, 3, 499, 0, ""},
        {ClientEvent::INSUFFICIENT_TOKENS, false, 4, 999, 9, "not-enough-tokens"},
        {ClientEvent::INSUFFICIENT_TOKENS, true, 4, 0, 10, ""},
    };
    ScriptedBrowser& browser = scriptBrowser();
    for (const Case& each : cases) {
        // The distance from the start of the array gives the row number, as several rows share the
        // same event.
        SCOPED_TRACE(fmt::format("row {}", &each - cases));
        setPlayer(each.level, each.coins, each.tokens);
        pretendOpenDestination(each.inDestination);
        sendOnModule(each.show);
        tap("noThanksButton");
        wait(FRAME);
        if (!each.placementId.empty()) {
            // Stops the test here if no offer opened, because the next line reads the page through
            // its pointer.
            ASSERT_THAT(popUps(), ElementsAre("InAppOfferPopUpView"));
            EXPECT_EQ(browser.page->address, server().origin() + "/html5Bar/mobile.html?id=" + each.placementId);
            tap("InAppOfferPopUpView/closeBtn");
        }
        ASSERT_THAT(popUps(), IsEmpty());
    }

    model<GameModel>().showInAppAd = false;
    sendOnModule(ClientEvent::SHOW_IN_APP_OFFER_POPUP);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(Shortage, TheLastCoinsLeadToTheOfferBarOrTheShopAndBackToTheReels) {
    openDestination();
    // Exactly one bet is left, so a losing spin brings the balance to zero.
    user().coins = model<SlotModel>().totalBet();
    // The server settles the spin, so it must start from the same balance as the client.
    server().changePlayer({.coins = user().coins});
    server().forceNextSpin(server::Outcome::NoWin);
    tap("spinBtn");
    ASSERT_TRUE(waitFor([&] { return canTap("RunOutOfCoinsPopUpView/noThanksButton"); }));
    tap("noThanksButton");
    wait(1s);
    tap("InAppOfferPopUpView/closeBtn");

    // With no coins left the spin does not start, and the pop-up opens again, this time to try the
    // way to the shop.
    tap("spinBtn");
    wait(1s);
    tap("RunOutOfCoinsPopUpView/buyCoinsButton");
    EXPECT_THAT(popUps(), ElementsAre("BuyCurrencyPopUp"));
    closePopUps();
    EXPECT_TRUE(canTap("spinBtn"));
}

TEST_F(Shortage, ASouvenirHasAPictureOfItsOwnAndSitsLowerInADestination) {
    pretendOpenDestination(true);
    sendOnModule({ClientEvent::INSUFFICIENT_TOKENS, {key::collectionPurchase = true}});
    EXPECT_EQ(find("InsufficientTokensPopUpView").y, 40);
    // The cast to a reference throws if the picture is not a Clip, so a wrong type fails the test.
    EXPECT_EQ(dynamic_cast<Clip&>(find("NotEnoughTokensPopUpDisplay")).currentLabel(), "collections");
}

TEST_F(Shortage, TheOfferPageCanOnlyOpenStoreLinksAndCloseItself) {
    ScriptedBrowser& browser = scriptBrowser();
    sendOnModule(ClientEvent::SHOW_IN_APP_OFFER_POPUP);
    for (const char* location : {"MARKET://details?id=a", "https://ads.example/go?to=market://b", "https://ads.example",
                                 "file:///etc/passwd#market://", "intent:market://c"}) {
        browser.page->goTo(location);
    }
    EXPECT_THAT(browser.opened, ElementsAre("MARKET://details?id=a", "https://ads.example/go?to=market://b"));
    // The page is sent back after all five, including the two that were opened outside.
    EXPECT_EQ(browser.page->stepsBack, 5);

    browser.page->goTo("CloseAppNext://close");
    // The page disposes of itself at once while the pop-up stays open, and closing that must not
    // dispose of it a second time.
    EXPECT_EQ(browser.page->disposals, 1);
    tap("InAppOfferPopUpView/closeBtn");
    EXPECT_EQ(browser.page->disposals, 1);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(Shortage, TheOfferPageDoesNotOutliveARestart) {
    sendOnModule(ClientEvent::SHOW_IN_APP_OFFER_POPUP);
    wait(1s);
    // Without this check the last one would also pass if the button had never appeared.
    ASSERT_TRUE(canTap("linkBtn"));

    sendOnContext({ClientEvent::RESTART_APPLICATION, {key::facebook_login = false}});
    wait(1s);
    EXPECT_FALSE(sees("linkBtn"));
}

} // namespace
} // namespace vevizir::popup
