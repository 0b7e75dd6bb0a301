/*
 * Checks what the server keeps about a player, by sending it the requests of a client and reading
 * the player's data back. The tests share a fixture that supplies a running server, a logged-in
 * guest and the server's data folder. Setting daysPassed moves the calendar, and changePlayer()
 * puts the player into a state that would take long to play up to. Reading the user data is itself
 * a launch to the server: it can pay a bonus, use up a promotion or end a status, so the order and
 * number of reads matter.
 */
#include "server/ServerTest.h"
#include "server/base/Files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

namespace vevizir::server {
namespace {

using Account = ServerTest;

TEST_F(Account, ATokenFindsItsPlayerAgainAndIsKeptNowhere) {
    spin(Outcome::NoWin);
    Client later(server.configUrl());
    later.logIn("guestAuthDataUrl", {{"access_token", client.accessToken}});
    // A guest starts with 2000 coins, and the lost spin has cost 9. The token has therefore found
    // the same player, not made a new one.
    EXPECT_EQ(later.user()["coins"], 1991);
    EXPECT_EQ(later.user()["firstTimer"], false);
    // The index counts the requests made so far, from the fixture's own onwards, so one more
    // request above this line shifts it. The log shows a star in place of the token.
    EXPECT_EQ(server.requests().at(6).parameters, (Form{{"access_token", "*"}}));

    later.logInSocially('a');
    Json social = later.user();
    // A first timer again, so the social login has made a player of its own and not taken over the
    // guest. Below, the letter decides which social player it is: b is another, and a leads back
    // to the first.
    EXPECT_EQ(social["firstTimer"], true);
    later.logInSocially('b');
    EXPECT_NE(later.user()["fbId"], social["fbId"]);
    later.logInSocially('a');
    EXPECT_EQ(later.user()["fbId"], social["fbId"]);

    for (const auto& file : std::filesystem::directory_iterator(data.path())) {
        const std::string stored = readFile(file).value();
        // Of the cookie only the value after the equals sign is looked for, since its name alone
        // is no secret.
        for (const std::string& secret : {client.accessToken, client.authenticityToken, later.accessToken,
                                          client.cookie.substr(client.cookie.find('=') + 1)})
            EXPECT_EQ(stored.find(secret), std::string::npos) << file;
    }
}

TEST_F(Account, ARefusalHasTheFormThatTheClientReadsAndChangesNothing) {
    // The order of the logins decides whose data is changed: the gift is sent while other is the
    // last to have logged in, and client logs in again before its balances are set.
    Client other(server.configUrl());
    other.logInSocially();
    server.sendGift(GiftKind::Booster);
    Json othersGift = other.user()["freeGifts"][0];
    client.logIn("guestAuthDataUrl", {{"access_token", client.accessToken}});
    // 10 coins cover 9 lines at 1, so a bet with one bad field is not refused merely for want of
    // coins. 9 lines at 2 would take 18.
    server.changePlayer({.coins = 10, .tokens = 3});

    const Form bet{{"lines_bet", "9"}, {"amount_bet", "1"}};
    // Three cases below change one field of this receipt, and one sends it unchanged but as a GET.
    const Form receipt = receiptFor(1, "order", data.path());
    const struct {
        bool post;
        std::string setting;
        Form form;
    } cases[] = {
        {false, "guestAuthDataUrl", {{"access_token", std::string(64, '0')}}},
        {false, "guestAuthDataUrl", {{"access_token", other.accessToken}}},
        {false, "mobileUserAuthDataUrl", {{"access_token", client.accessToken}}},
        {false, "slotDataUrl", {}},
        {false, "slotDataUrl", {{"did", "2"}}},
        {false, "slotDataUrl", {{"did", "7"}}},
        {false, "reelDataUrl", {{"did", "1 OR 1"}}},
        {false, "spinUrl", {{"lines_bet", "9"}}},
        {false, "spinUrl", with(bet, {{"lines_bet", "0"}})},
        {false, "spinUrl", with(bet, {{"lines_bet", "10"}})},
        {false, "spinUrl", with(bet, {{"amount_bet", "-1"}})},
        {false, "spinUrl", with(bet, {{"amount_bet", "nan"}})},
        {false, "spinUrl", with(bet, {{"amount_bet", "1.001"}})},
        {false, "spinUrl", {{"lines_bet", "1"}, {"amount_bet", "3"}}},
        {false, "spinUrl", with(bet, {{"amount_bet", "2"}, {"shopping_item_id", "101"}, {"currency_type", "tokens"}})},
        {false, "spinUrl", with(bet, {{"shopping_item_id", "105"}, {"currency_type", "tokens"}})},
        {false, "spinUrl", with(bet, {{"shopping_item_id", "101"}, {"currency_type", "free"}})},
        {false, "spinUrl", with(bet, {{"shopping_item_id", "201"}, {"currency_type", "tokens"}})},
        {false, "spinUrl", with(bet, {{"shopping_item_id", "104"}, {"gift_item_id", othersGift["giftId"].dump()}})},
        {true, "collectionBuyRequestUrl", {{"item_ids", "101,102"}, {"currency_type", "tokens"}}},
        {true, "collectionBuyRequestUrl", {{"item_ids", "1"}, {"currency_type", "tokens"}}},
        {true, "collectionBuyRequestUrl", {{"item_ids", "101"}, {"currency_type", "coins"}}},
        {true, "currencyAmountUpdateUrl", with(receipt, {{"signed_request", std::string(64, '0')}})},
        {true, "currencyAmountUpdateUrl", with(receipt, {{"currency_package_id", "5"}})},
        {true, "currencyAmountUpdateUrl", with(receipt, {{"payment_id", "another"}})},
        {true, "updatePageLikedUrl", {{"page_liked", "true"}, {"authenticity_token", other.authenticityToken}}},
        {false, "currencyAmountUpdateUrl", receipt},
        {true, "userCollectFreeGiftUrl", {{"free_gift_id", othersGift["id"].dump()}, {"send_back", "false"}}},
        {true, "userCreateFreeGift", {{"fb_request_id", "1"}, {"recipient_fb_ids", "100001"}, {"gift_type", "coins"}}},
        {true, "postBadgeStatusUpdateUrl", {{"achievement_id", "3"}}},
    };
    // Gifts are read as well as the user, so that a refused gift request that still had an effect
    // would show.
    const auto state = [&] { return Json{client.user(), client.get("userGiftsUrl")}; };
    const Json before = state();
    for (const auto& [post, setting, form] : cases) {
        SCOPED_TRACE(setting + Json(form).dump());
        Json error = (post ? client.post(setting, form) : client.get(setting, form))["error"];
        // For these two requests the error is itself the text; for the others the text is in its
        // message member.
        const bool readAsText = setting == "spinUrl" || setting == "collectionBuyRequestUrl";
        EXPECT_TRUE((readAsText ? error : error["message"]).is_string());
        // Stops at the first case that changes anything, since every later one would be compared
        // with a state that no longer holds.
        ASSERT_EQ(state(), before);
    }

    // Has read the configuration but never logged in. Its request for user data is answered with
    // an error in the body, while its receipt fails with a status, which the client throws.
    Client stranger(server.configUrl());
    EXPECT_TRUE(stranger.get("userDataUrl").contains("error"));
    // A receipt must fail instead, or the client would take it for settled and drop it.
    EXPECT_THAT([&] { stranger.post("currencyAmountUpdateUrl", receipt); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("401")));
}

// A record with a number out of its member's range fails every request, as a malformed one does, and stays as it was.
TEST_F(Account, ANumberThatTheRecordCannotHoldIsRefusedAndNeverWrapped) {
    // Opens the database beside the running server and edits the record directly, as no request
    // could store such numbers. The statements name no player, so they rely on the fixture's guest
    // being the only one.
    SQLite::Database sql((data.path() / "server.sqlite").string(), SQLite::OPEN_READWRITE);
    const std::string sound = sql.execAndGet("SELECT record FROM players").getString();
    // Starts from the sound record each time, so that faults do not add up. json() makes the value
    // a number or a list where plain binding would store a text. The record is read back because
    // SQLite may write it differently from the original.
    const auto change = [&](const char* place, const char* value) {
        SQLite::Statement update(sql, "UPDATE players SET record = json_set(?, ?, json(?))");
        update.bind(1, sound);
        update.bind(2, place);
        update.bind(3, value);
        update.exec();
        return sql.execAndGet("SELECT record FROM players").getString();
    };
    // Several of these would pass unnoticed if they wrapped: 4294967297 is 2^32 + 1 and would
    // become 1 in 32 bits, and 9223372036854775808 is 2^63, one more than a signed 64-bit number
    // holds.
    const std::pair<const char*, const char*> faults[] = {{"$.coins", "1e300"},
                                                          {"$.coins", "-1e17"},
                                                          {"$.flyer.miles", "1e300"},
                                                          {"$.tokens", "1e300"},
                                                          {"$.tokens", "9223372036854775808"},
                                                          {"$.daysInARow", "4294967297"},
                                                          {"$.daysInARow", "-3e9"},
                                                          {"$.viewedBadges", "[1, 4294967297]"},
                                                          {"$.stays", "[[4294967297, {}]]"},
                                                          {"$.feats", "{\"spins\": 1e10}"},
                                                          {"$.coins", "\"many\""}};
    for (const auto& [place, value] : faults) {
        SCOPED_TRACE(std::string(place) + " = " + value);
        const std::string faulty = change(place, value);
        EXPECT_THROW(client.user(), std::runtime_error);
        // The failed request must not have written the record back, neither repaired nor cut to
        // size.
        EXPECT_EQ(sql.execAndGet("SELECT record FROM players").getString(), faulty);
    }
    // A large number within the range still works, and shows that the server recovers once the
    // record is sound. 9e15 is below 2^53, so a double holds it exactly.
    change("$.coins", "9e15");
    EXPECT_EQ(client.user()["coins"], 9e15);
}

TEST_F(Account, TheDailyBonusIsPaidOnceADayAndGrowsWithTheDaysInARow) {
    // The launches follow one another on one player. A second launch on day 1 pays nothing, and
    // neither does going back from day 2 to day 1. Day 4 comes after a missed day, so the count
    // starts at 1 again. The coins run 2000, 2275, 2275, 2605, 2605, 2880.
    const struct {
        int day;
        int inARow;
        int total; // a base of 110, half of it for the status, and the day's multiple
    } launches[] = {{0, 0, 0}, {1, 1, 275}, {1, 1, 0}, {2, 2, 330}, {1, 2, 0}, {4, 1, 275}};
    int coins = 2000;
    for (const auto& [day, inARow, total] : launches) {
        SCOPED_TRACE(day);
        daysPassed = day;
        Json user = client.user();
        EXPECT_EQ(user["dailyBonus"]["dailyBonusDay"], inARow);
        EXPECT_EQ(user["dailyBonus"]["totalDailyBonus"], total);
        // The macro evaluates its arguments once, so the total is added once for each launch.
        EXPECT_EQ(user["coins"], coins += total);
    }
}

TEST_F(Account, SharingALevelEarnsOnePromotionAtTheNextLaunch) {
    const Form code{{"promo_code", client.get("reelDataUrl", {{"did", "1"}})["promoUrl"]}};
    server.changePlayer({.level = 2});
    // The same code is sent twice, and only one promotion may come of it.
    client.post("postUseAutoPromotionUrl", code);
    client.post("postUseAutoPromotionUrl", code);
    // Reads the whole answer, since Promotion stands beside UserData and not in it. This read is
    // the launch that uses the promotion up.
    EXPECT_EQ(client.get("userDataUrl")["Promotion"]["bonusTokes"], 3);

    Json again = client.get("userDataUrl");
    EXPECT_FALSE(again.contains("Promotion"));
    // The 28 tokens include the promotion's 3 once; had both posts counted, there would be 31.
    EXPECT_EQ(again["UserData"]["tokens"], 28);
}

TEST_F(Account, AStatusIsWonWithMilesAndLostAfterAPeriodWithTooFew) {
    // The spin brings 9 miles, so 29,995 becomes 30,004. That is 4 past the step to gold, and
    // those 4 already count towards the next 100,000.
    server.changePlayer({.frequentFlyerStatus = "silver", .miles = 29'995});
    Json upgrade = spin(Outcome::NoWin)["frequentFlyerStatus"];
    EXPECT_EQ(upgrade["status"], "gold");
    EXPECT_EQ(upgrade["remainingMiles"], 100'000 - 4);
    // Enough miles to keep gold when the first period ends.
    server.changePlayer({.miles = 30'000});

    // A period lasts 14 days. On day 14 gold is kept and a new period begins; it ends on day 28
    // with too few miles, so day 29 shows silver with 13 days left. Day 400 is 8 days into the
    // period that began on day 392, which leaves 6.
    const struct {
        int day;
        const char* status;
        int daysLeft;
        bool downgraded;
    } launches[] = {
        {13, "gold", 1, false}, {14, "gold", 14, false}, {29, "silver", 13, true}, {400, "traveler", 6, true}};
    for (const auto& [day, status, daysLeft, downgraded] : launches) {
        daysPassed = day;
        Json flyer = client.user()["frequentFlyerStatus"];
        EXPECT_EQ(flyer["status"], status) << day;
        EXPECT_EQ(flyer["remainingDays"], daysLeft) << day;
        EXPECT_EQ(flyer["downgraded"], downgraded) << day;
    }
}

TEST_F(Account, AnEarnedBadgeIsNewUntilItHasBeenViewed) {
    EXPECT_EQ(client.user()["badges"], Json::array());
    // The first spin of a new guest is enough to earn a badge, even without a win.
    Json badge = spin(Outcome::NoWin)["badges"].at(0);
    EXPECT_EQ(badge["badgeViewed"], "f");
    Json definition = client.get("badgeInventoryDataUrl")["BadgeInventoryData"][0];
    EXPECT_EQ(badge["badgeType"], definition["type"]);
    EXPECT_EQ(badge["badgeLevel"], definition["level"]);

    // The id goes out as text, as form values are strings, hence dump().
    client.post("postBadgeStatusUpdateUrl", {{"achievement_id", badge["badgeId"].dump()}});
    EXPECT_EQ(client.user()["badges"][0]["badgeViewed"], "t");
}

} // namespace
} // namespace vevizir::server
