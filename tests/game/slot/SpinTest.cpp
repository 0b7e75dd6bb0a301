/*
 * Plays the slot through its control bar, or through REQUEST_SPIN on the context bus, and compares
 * what the player sees and owns with what the scripted server answered. A test opens a
 * destination, forces or alters an answer, starts a spin and waits for the event that marks the
 * stage it is about. The HTTP client's tamper and intercept hooks are shared state: each holds one
 * function, so a later assignment ends the earlier one's effect. The last tests turn to answers
 * that have to be refused, one of them by calling the parser directly, where the failure can be
 * caught.
 */
#include "SlotTest.h"
#include "game/model/badge/BadgeModel.h"
#include "game/model/bonusgame/BonusGameModel.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/service/social/ISocialService.h"
#include "game/slot/spin/SpinDataParser.h"

namespace vevizir::slot {
namespace {

using namespace testing;

// Adds a record of outgoing spin queries to the common fixture, so a test can check both what was
// sent and how many times.
class SpinTest : public SlotTest {
protected:
    // The query of each spin request from now on.
    void recordQueries() {
        // This takes the place of any change made by changeAnswers, since both use the tamper
        // hook. The answer itself passes through unaltered.
        game().http.tamper = [this](const HttpRequest& request, HttpAnswer&) {
            if (request.url == model<GameModel>().spinRequestUrl()) queries.push_back(url::encodeForm(request.fields));
        };
    }

    // In order of sending. Filled by recordQueries, or by a test's own intercept when that answers
    // the request itself.
    std::vector<std::string> queries;
};

// The mean brightness of the screen within that area of the stage, from 0 to 255.
double brightness(const Pixels& screen, const Rect& area) {
    // The stage is 960 units wide, whatever the size of the screen. On a screen 1920 pixels wide
    // the scale is 2, so an area from x 100 with a width of 50 covers the pixels 200 to 299.
    const double scale = screen.width / 960.0;
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(area.y * scale); y < static_cast<int>((area.y + area.height) * scale); ++y) {
        for (int x = static_cast<int>(area.x * scale); x < static_cast<int>((area.x + area.width) * scale); ++x) {
            const std::uint32_t pixel = screen.data.at(static_cast<std::size_t>(y) * screen.width + x);
            // The Rec. 709 weights for blue, green and red, taken from the lowest byte upwards.
            // They add up to 1, so a white pixel counts as 255.
            sum += 0.0722 * (pixel & 0xFF) + 0.7152 * (pixel >> 8 & 0xFF) + 0.2126 * (pixel >> 16 & 0xFF);
            ++count;
        }
    }
    // The area has to cover at least one pixel; with none, this would be zero divided by zero.
    return sum / count;
}

TEST_F(SpinTest, TheFourLooksOfSpinDifferAtAGlance) {
    openDestination();
    const Rect area = find("spinBtn").stageBounds();
    Input& input = game().stage.input;
    // The frame's wait lets the last input reach the picture before the screen is read.
    const auto look = [&] {
        wait(FRAME);
        return brightness(screen(), area);
    };

    const double normal = look();
    input.move(area.centre());
    const double over = look();
    input.press(area.centre());
    const double down = look();
    // Releasing over the button completes the click, so the spin starts here without a separate
    // tap.
    input.release(area.centre());
    until(SlotEvent::START_SPIN);
    const double locked = look();

    // The margin of 8 steps out of 255 asks for a difference that can be seen, not just measured.
    EXPECT_GT(over, normal + 8) << "it lights up under the pointer";
    EXPECT_LT(down, normal - 8) << "it dims when pressed";
    EXPECT_LT(locked, down - 8) << "it goes out while the reels turn";
}

TEST_F(SpinTest, SendsTheBetThatTheControlsShowAndPaysForItAtOnce) {
    // The altered default has to give way to the first of the slot's own bet amounts, which the
    // box is then expected to show.
    changeAnswers(&GameModel::slotDataUrl, "DestinationData/DefaultBetAmount", 12345);
    openDestination();
    EXPECT_EQ(box("betPerLineTxt"), formatNumber(slot().betAmounts.front(), 2));

    slot().selectBetAmount(0.5);
    tap("increaseBetBtn");
    tap("decreaseBetBtn");
    tap("line7LButton");
    tap("removeLineBtn");
    EXPECT_EQ(box("linesBetTxt"), "6");
    EXPECT_EQ(box("betPerLineTxt"), "0.50");
    EXPECT_EQ(box("betAmountTxt"), "3.00");

    recordQueries();
    const double coins = user().coins;
    // The miles are kept as text and fall by the bet too: 2 - 3 gives "-1", so the count may go
    // below zero.
    user().frequentFlyerMilesRemaining = "2";
    tap("spinBtn");
    // These taps fall while the reels turn. A second query, or a line count other than 6, would
    // show that one of them got through.
    tap("maxBetBtn");
    wait(500ms);
    tap("spinBtn");
    tap("addLineBtn");
    wait(500ms);

    EXPECT_THAT(queries, ElementsAre("lines_bet=6&amount_bet=0.5"));
    EXPECT_EQ(box("linesBetTxt"), "6");
    EXPECT_EQ(box("coinsBalanceTxt"), formatNumber(coins - 3, 2));
    EXPECT_EQ(user().frequentFlyerMilesRemaining, "-1");
}

TEST_F(SpinTest, LevelUpRaisesTheJackpotAndWhatMaxBetPlays) {
    openDestination();
    server().changePlayer({.oneSpinBeforeLevelUp = true});
    // The raised limit comes with the level-up answer, so the change has to be in place before the
    // spin is sent.
    changeAnswers(&GameModel::spinRequestUrl, "SpinResult/newLevelData/maxBet", 5);
    startSpin(Outcome::NoWin);
    until(SlotEvent::SPIN_COMPLETED);
    closePopUps();
    EXPECT_EQ(box("jackpotTxt"), "$12,000"); // five wilds pay 800

    server().changePlayer({.level = 30});
    // With one line taken off, the nine lines in the query below prove that the maximum bet puts
    // back every line as well as raising the amount to 5.
    tap("removeLineBtn");
    recordQueries();
    tap("maxBetBtn");
    wait(500ms);
    EXPECT_THAT(queries, ElementsAre("lines_bet=9&amount_bet=5"));
    EXPECT_EQ(box("betPerLineTxt"), "5");
}

TEST_F(SpinTest, ChecksAndDebitsTheBetAndTheBooster) {
    struct Case {
        double coins, tokens, boosterCoins, boosterTokens;
        EventType expected;
        double coinsLeft, tokensLeft;
    };
    // The bet is 4.50.
    const Case cases[] = {
        {4.5, 0, 0, 0, SlotEvent::START_SPIN, 0, 0},
        {4.45, 0, 0, 0, ClientEvent::INSUFFICIENT_COINS, 4.45, 0},
        {0, 9, 0, 0, ClientEvent::SHOW_OUT_OF_COINS_POP_UP, 0, 9},
        {10, 3, 0, 3, SlotEvent::START_SPIN, 5.5, 0},
        {10, 2, 0, 3, ClientEvent::INSUFFICIENT_TOKENS, 10, 2},
        {10, 0, 0, 3, ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP, 10, 0},
        {4, 3, 0, 3, ClientEvent::INSUFFICIENT_COINS, 4, 3},
        {10, 1, 5, 3, SlotEvent::START_SPIN, 0.5, 1},
        {9, 9, 5, 3, ClientEvent::INSUFFICIENT_COINS, 9, 9},
    };
    openDestination();
    slot().selectBetAmount(0.5);
    user().gifts.clear();
    // No answer comes back within the test, so the balances checked below are changed by the debit
    // alone.
    game().http.latency = 1h;
    // The bet is 9 lines x 0.5. In the row with 10 coins and a booster at 5 coins or 3 tokens, 10
    // - 4.5 - 5 leaves 0.5 and the one token stays: a price in coins goes before one in tokens.
    // With 9 coins the same purchase is 0.5 short, and a refused spin must debit neither currency.
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        user().coins = each.coins;
        user().tokens = each.tokens;
        // A row that started a spin leaves this set, and no answer will come to clear it.
        slot().reelsTurning = false;
        // As a souvenir it costs coins, which must not decide the booster's currency.
        const ItemVO booster{.id = 1,
                             .boosterType = ItemVO::BOOSTER_TYPE_WIN_BY_2,
                             .priceInCoins = 100,
                             .boosterPriceInTokens = each.boosterTokens,
                             .boosterPriceInCoins = each.boosterCoins};
        // The price in tokens also tells whether the row has a booster, so a row with one needs a
        // price above zero there.
        model<ShoppingModel>().selectedGameShoppingItem =
            each.boosterTokens > 0 ? std::make_shared<ItemVO>(booster) : nullptr;

        // Drops the events of the earlier rows, so that the next call returns those of this
        // request.
        sent();
        context().contextBus.send(SlotEvent::REQUEST_SPIN);
        EXPECT_THAT(sent(), Contains(each.expected.value));
        EXPECT_EQ(slot().reelsTurning, each.expected == SlotEvent::START_SPIN);
        EXPECT_EQ(user().coins, each.coinsLeft);
        EXPECT_EQ(user().tokens, each.tokensLeft);
    }
}

TEST_F(SpinTest, NamesTheOwnedBoosterOrElseTheCurrency) {
    openDestination();
    slot().selectBetAmount(0.5);
    const auto booster = std::make_shared<ItemVO>(
        ItemVO{.id = 7, .boosterType = ItemVO::BOOSTER_TYPE_WIN_BY_2, .boosterPriceInTokens = 1});
    // Answers the spin request here, without the server. An empty result lets any other request go
    // on as usual.
    game().http.intercept = [this](const HttpRequest& request) -> std::optional<HttpAnswer> {
        if (request.url != model<GameModel>().spinRequestUrl()) return {};
        queries.push_back(url::encodeForm(request.fields));
        return HttpAnswer{R"({"SpinResult": {"lineResults": [0, 0, 0, 0, 0], "xp": 1, "updatedGiftItem":
                              {"id": 42, "itemId": 7, "status": "used", "usedOn": "today"}}})"};
    };
    // One accepted gift of item 7. The first answer marks it as used, so the second spin finds no
    // gift and has to pay.
    user().gifts = {std::make_shared<GiftItemVO>(
        GiftItemVO{.id = 42, .status = GiftItemVO::STATUS_ACCEPTED, .itemId = 7, .itemVO = booster})};
    const double tokens = user().tokens;

    for (int spin = 0; spin < 2; ++spin) {
        model<ShoppingModel>().selectedGameShoppingItem = booster;
        tap("spinBtn");
        until(SlotEvent::SPIN_COMPLETED);
    }
    EXPECT_THAT(queries, ElementsAre("lines_bet=9&amount_bet=0.5&shopping_item_id=7&gift_item_id=42",
                                     "lines_bet=9&amount_bet=0.5&shopping_item_id=7&currency_type=tokens"));
    // Two boosted spins cost one token: the first names the gift and is free, the second names the
    // currency.
    EXPECT_EQ(user().tokens, tokens - 1);
}

TEST_F(SpinTest, FreeSpinsLeftFromAnEarlierVisitCostNothing) {
    openDestination();
    startSpin(Outcome::Scatter);
    // The player leaves while the scatter spin is still under way, so the free spins have to be
    // picked up by the next visit.
    wait(300ms);
    leave();
    closePopUps();
    openDestination();
    const int pending = server().player().freeSpins;
    EXPECT_EQ(box("freeSpinTitleTxt"), std::to_string(pending));
    EXPECT_FALSE(sees("destinationTitleMc"));

    // One coin is less than a bet, so a spin that was not free would be refused and not merely
    // lower the balance.
    user().coins = 1;
    startSpin(Outcome::NoWin);
    EXPECT_EQ(user().coins, 1);
    // The outcome is set before the next spin, which begins without a tap.
    server().forceNextSpin(Outcome::NoWin);
    until(SlotEvent::START_SPIN);
    EXPECT_EQ(box("freeSpinTitleTxt"), std::to_string(pending - 1));
    EXPECT_EQ(user().coins, 1);
    EXPECT_EQ(timesSent(SoundEvent::SLOT_STOP_FREE_SPIN_LOOP), 0);
}

TEST_F(SpinTest, WinThatNamesNoBalanceLeavesTheDevicesOwn) {
    openDestination();
    changeAnswers(&GameModel::spinRequestUrl, "SpinResult/coins", {});
    startSpin(Outcome::SmallWin);
    // Read after the spin has started, so the bet is already taken off. The test is that nothing
    // else changes the balance when the answer arrives without one.
    const double coins = user().coins;
    until(SlotEvent::START_PAYLINE_ANIMATIONS);
    EXPECT_EQ(user().coins, coins);
}

TEST_F(SpinTest, APurchaseAndASpinThatOverlapDoNotUndoEachOther) {
    openDestination();
    game().device.localStore->script.purchase = device::Outcome::accepted;
    const auto buyCoins = [&] {
        model<ISocialService>().buyCurrencyPackage(1, "", 0);
        until(ClientEvent::COIN_PACKAGE_PURCHASED);
    };
    const auto expectTheServersCoins = [&] {
        // Long enough for the spin and the purchase both to settle, whichever ends last. The
        // server's balance counts both, so it shows whether one has overwritten the other.
        wait(8s);
        EXPECT_EQ(user().coins, server().player().coins);
        EXPECT_EQ(box("coinsBalanceTxt"), formatNumber(server().player().coins, 2));
    };

    // The spin's balance is older than the receipt's, and is applied after it.
    startSpin(Outcome::SmallWin);
    buyCoins();
    expectTheServersCoins();
    EXPECT_EQ(box("winAmountTxt"), formatNumber(slot().spinResult()->coinsWon, 2));

    // The receipt's balance is older than the bet, and arrives after it.
    game().http.latency = 1s;
    buyCoins();
    startSpin(Outcome::NoWin);
    expectTheServersCoins();
}

TEST_F(SpinTest, ReportsAnAnswerOnWhichTheReelsCannotStopAndStoresNothing) {
    const std::pair<const char*, const char*> faults[] = {
        {"error", R"("refused")"},
        {"SpinResult", "null"},
        {"SpinResult/lineResults", "null"},
        {"SpinResult/lineResults", "[1, 2, 3, 4]"},
        {"SpinResult/lineResults", "[1, 2, 3, 4, -1]"},
        {"SpinResult/lineResults", "[1, 2, 3, 4, 999]"},
        {"SpinResult/bonusGameData", "{}"},
    };
    openDestination();
    const double xp = user().xp;
    long reports = 0;
    // Each fault replaces the one before in the tamper hook, so an answer carries a single fault.
    for (const auto& [member, value] : faults) {
        SCOPED_TRACE(value);
        changeAnswers(&GameModel::spinRequestUrl, member, Json::parse(value));
        slot().reelsTurning = false;
        context().contextBus.send(SlotEvent::REQUEST_SPIN);
        wait(2s);
        // The count runs from the launch and has to grow by exactly one for each fault, to 7 after
        // the last.
        EXPECT_EQ(timesSent(ClientEvent::HTTP_REQUEST_ERROR), ++reports);
    }
    EXPECT_EQ(slot().spinResult(), nullptr);
    EXPECT_EQ(user().xp, xp);
    EXPECT_EQ(timesSent(SlotEvent::SPIN_COMPLETED), 0);
}

// Each entry a copy of the one given.
Json copies(const Json& entry, std::size_t count) {
    return Json::list(Json::List(count, entry));
}

TEST_F(SpinTest, RefusesAnAnswerThatNamesMoreThanTheSlotOrTheGameHolds) {
    openDestination();
    std::string real;
    // Keeps the text of a genuine answer with a bonus game, from which the altered ones below are
    // built.
    game().http.tamper = [&](const HttpRequest& request, HttpAnswer& answer) {
        if (request.url == model<GameModel>().spinRequestUrl()) real = answer.body;
    };
    startSpin(Outcome::Bonus);
    ASSERT_TRUE(Json::parse(real)["SpinResult"]["bonusGameData"].present());

    const std::size_t lines = slot().betLines.size();
    const std::size_t badges = model<BadgeModel>().badges.size();
    constexpr std::size_t IN_VIEW = 15; // five reels of three rows
    const Json line = Json::object({{"pay_line_id", slot().betLines.back().id}, {"winning_symbols", 5}});
    const Json place = Json::object({{"reelIndex", 4}, {"lineIndex", 2}});
    const Json badge = Json::object({{"badgeId", 1}, {"badgeType", "spins"}, {"badgeViewed", "f"}});
    const std::string LEVEL = "SpinResult/bonusGameData/levels";
    const Json levels = Json::parse(real)["SpinResult"]["bonusGameData"]["levels"];
    // Changes the symbol count of the first level and leaves the other levels as the server sent
    // them.
    const auto firstLevelOf = [&](const Json& totalSymbols) {
        Json::List all(levels.begin(), levels.end());
        all.front() = withMember(all.front(), "totalSymbols", totalSymbols);
        return Json::list(all);
    };

    // Each member at the most that can be shown, and past it; the last of a member is the one kept.
    const std::tuple<std::string, Json, Json> members[] = {
        {"SpinResult/linesWon", copies(line, lines), copies(line, lines + 1)},
        {"SpinResult/bonus", copies(place, IN_VIEW), copies(place, IN_VIEW + 1)},
        {"SpinResult/scatter", copies(place, IN_VIEW), copies(place, IN_VIEW + 1)},
        {"SpinResult/badges", copies(badge, badges), copies(badge, badges + 1)},
        {LEVEL, levels, copies(levels[0], 6)},
        {LEVEL, firstLevelOf(BonusGameLevelVO::MOST_SYMBOLS), firstLevelOf(BonusGameLevelVO::MOST_SYMBOLS + 1)},
    };
    const ISpinDataParser& parser = model<ISpinDataParser>();
    // Gathers the largest allowed members one after another, while each excess is tried alone on
    // the real answer. A refusal therefore points to that one member, and the final parse shows
    // that the limits can be reached together.
    Json honest = Json::parse(real);
    for (const auto& [member, most, tooMany] : members) {
        SCOPED_TRACE(member + ": " + tooMany.dump().substr(0, 200));
        EXPECT_THROW(
            parser.parse(withMember(Json::parse(real), member, tooMany).dump(), slot(), model<BonusGameModel>()),
            Failure);
        honest = withMember(honest, member, most);
    }
    const SpinData spin = parser.parse(honest.dump(), slot(), model<BonusGameModel>());
    EXPECT_EQ(spin.spinResultVo->linesWon.size(), lines);
    EXPECT_EQ(spin.spinResultVo->scatter.size(), IN_VIEW);
    EXPECT_EQ(spin.spinResultVo->badges.size(), badges);
    EXPECT_EQ(std::ssize(model<BonusGameModel>().getLevelByIndex(1)->symbols), BonusGameLevelVO::MOST_SYMBOLS);
}

TEST_F(SpinTest, AnAnswerOfMoreBadgesThanExistIsReportedAndPostsNothing) {
    openDestination();
    const Json badge = Json::object({{"badgeId", 1}, {"badgeType", "spins"}, {"badgeViewed", "f"}});
    changeAnswers(&GameModel::spinRequestUrl, "SpinResult/badges", copies(badge, 20'000));
    long posts = 0;
    // Counts the badge posts and lets them through, since an empty result leaves the request to
    // the server.
    game().http.intercept = [&](const HttpRequest& request) -> std::optional<HttpAnswer> {
        if (request.url == model<GameModel>().postBadgeStatusUpdateUrl()) ++posts;
        return std::nullopt;
    };
    const double xp = user().xp;
    context().contextBus.send(SlotEvent::REQUEST_SPIN);
    // Gives posts time to go out if the badges had been accepted, so that the zero below means
    // something.
    wait(5s);
    EXPECT_EQ(timesSent(ClientEvent::HTTP_REQUEST_ERROR), 1);
    EXPECT_EQ(slot().spinResult(), nullptr);
    EXPECT_EQ(user().xp, xp);
    EXPECT_EQ(posts, 0);
}

} // namespace
} // namespace vevizir::slot
