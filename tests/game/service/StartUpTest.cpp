/*
 * Checks the loading services from launch to stored player data, mostly by altering what the
 * server answers and watching which events follow and which login tokens remain saved. The usual
 * path is to log in once so that a token is stored, relaunch with tampered answers, and then
 * compare the stored login, the overheard errors or the account the server sees. Saved logins
 * survive quitting, and several tests depend on that, so the order of quits and logins is part of
 * what they prove. One test runs a real local HTTP server, because it is about the size of an
 * actual answer.
 */
#include "game/service/ServiceTest.h"
#include "game/service/player/BadgeInventoryDataLoaderService.h"

#include <httplib.h>

namespace vevizir {
namespace {

using namespace testing;

class StartUp : public ServiceTest {
protected:
    // Launches with a remembered Facebook login while `change` is made to the answers of `path`.
    void relaunchWith(std::string path, std::function<void(HttpAnswer&)> change) {
        // Quitting comes first so that the hook is set before the launch makes its first request.
        quit();
        // The hook stays in force after this method returns, so a test may go on to tap a login
        // button and still get the altered answer; hence the copies of path and change. The path
        // is matched anywhere in the address: "/login" also covers "/login/social" and
        // "/login/new_guest".
        game().http.tamper = [path, change](const HttpRequest& request, HttpAnswer& answer) {
            if (request.url.find(path) != std::string::npos) change(answer);
        };
        launch();
        overhear({ClientEvent::HTTP_REQUEST_ERROR});
        wait(2s);
    }
};

// A server on 127.0.0.1 whose every answer is a badge catalogue of exactly `size` bytes.
class PaddedServer {
public:
    explicit PaddedServer(std::size_t size) {
        const std::string start = R"({"BadgeInventoryData": [], "padding": ")";
        // The filler takes what the opening text and the two closing characters leave. The opening
        // has 39 characters, so a size of 100 gives 59 letters: 39 + 59 + 2 = 100. The size must
        // be at least 41, or the unsigned subtraction wraps round to a huge number.
        _answer = start + std::string(size - start.size() - 2, 'x') + "\"}";
        _server.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(_answer, "application/json");
        });
        // Binding happens before the thread starts, because the system picks the port and the
        // origin must be known to the caller.
        origin = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        // The constructor then waits until the server runs, so that neither a request nor stop()
        // can come before it is listening.
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return, without which the thread's destructor would wait
    // for ever.
    ~PaddedServer() { _server.stop(); }

    std::string origin;

private:
    std::string _answer;
    httplib::Server _server;
    // Declared last so that it is destroyed, and thereby joined, first: the thread uses the server
    // and the answer above it.
    std::jthread _thread;
};

TEST_F(StartUp, AnAnswerLargerThanTheServerSendsFailsAsOneThatNeverCame) {
    enterLobby();
    overhear({ClientEvent::HTTP_REQUEST_ERROR, ClientEvent::BADGE_INVENTORY_DATA_RECEIVED});
    // The pair marks the exact limit: an answer of MAX_ANSWER_BYTES is still accepted, and one
    // byte more is a failed request.
    for (const std::size_t size : {HTTPServiceAbstract::MAX_ANSWER_BYTES, HTTPServiceAbstract::MAX_ANSWER_BYTES + 1}) {
        const PaddedServer server(size);
        const auto service = context().injector.make<BadgeInventoryDataLoaderService>();
        service->requestData(server.origin + "/player/badges");
        game().http.settle();
        wait(1s);
    }
    EXPECT_THAT(takeHeard(), ElementsAre(ClientEvent::BADGE_INVENTORY_DATA_RECEIVED, ClientEvent::HTTP_REQUEST_ERROR));
}

TEST_F(StartUp, AnAnswerWithoutARequiredMemberIsReportedAndStopsIt) {
    logIn(Login::facebook);
    const std::pair<const char*, std::string> members[] = {
        {"/game_config", "assetBucketDomain"},   {"/game_config", "OpenGraph"}, {"/login", "accessToken"},
        {"/player/data", "frequentFlyerStatus"}, {"/player/data", "badges"},    {"/next_level", "LevelUpData"},
    };
    for (const auto& [path, member] : members) {
        SCOPED_TRACE(member);
        // The member is renamed rather than removed, which keeps the answer valid JSON. The quotes
        // are part of the search so that a longer name containing the member's name is left alone.
        relaunchWith(path, [quoted = '"' + member + '"'](HttpAnswer& answer) {
            answer.body = replaceAll(answer.body, quoted, R"("other")");
        });
        // One error and no more: the start must stop at the first bad answer instead of going on
        // to report others or to call the game ready.
        EXPECT_THAT(sent(), AllOf(Contains(ClientEvent::HTTP_REQUEST_ERROR.value).Times(1),
                                  Not(Contains(ClientEvent::GAME_READY.value))));
    }
}

TEST_F(StartUp, OnlyARefusalForgetsTheFacebookTokenOrSetsTheGuestsAside) {
    // A function, not a value: the saved login is read afresh at each call below.
    const auto stored = MobilePersistenceService::RetrieveGuestLogInData;
    // A refusal is an answer that arrives well formed and contains an error, unlike the mishaps
    // further down.
    const HttpAnswer refusal{R"({"error": {"message": "Unknown token."}})"};
    logIn();
    const auto refusedToken = stored().guestAccessToken;
    ASSERT_TRUE(refusedToken && stored().isGuest);

    relaunchWith("/login", [&](HttpAnswer& answer) { answer = refusal; });
    tap("playAsGuestBtn");
    wait(1s);
    EXPECT_EQ(heard.at(0)[key::error], "Unknown token.");
    EXPECT_FALSE(stored().guestAccessToken);
    quit();
    logIn();
    // The refused token is gone, so this login has to ask for a new guest account, which brings a
    // different token.
    EXPECT_THAT(requestsTo("/login/new_guest"), SizeIs(1));
    const auto guestToken = stored().guestAccessToken;
    EXPECT_NE(guestToken, refusedToken);

    quit();
    logIn(Login::facebook);
    // A timeout and a body that is not JSON say nothing about the token, so the saved login must
    // survive both.
    for (const HttpAnswer& mishap : {HttpAnswer::failed("timeout"), HttpAnswer{"<html>"}}) {
        relaunchWith("/login", [&](HttpAnswer& answer) { answer = mishap; });
        EXPECT_TRUE(stored().fbAccessToken);
    }
    relaunchWith("/login", [&](HttpAnswer& answer) { answer = refusal; });
    EXPECT_FALSE(stored().fbAccessToken);
    // The refusal concerned the Facebook token, so the guest's token has to stay as it was.
    EXPECT_EQ(stored().guestAccessToken, guestToken);

    // The social network still counts the player as logged in, and the button must work all the same.
    quit();
    logIn(Login::facebook);
    EXPECT_THAT(requestsTo("/login/social"), SizeIs(1));
}

TEST_F(StartUp, WhatIsNoTokenDoesNotReplaceTheGuests) {
    logIn();
    const auto guestToken = MobilePersistenceService::RetrieveGuestLogInData().guestAccessToken;
    // The values go into the body as raw JSON, so the cases are an empty text, a boolean, a list
    // and an object: {"accessToken": false} is one whole answer.
    for (const char* value : {R"("")", "false", "[7]", R"({"value": "x"})"}) {
        relaunchWith("/login",
                     [&](HttpAnswer& answer) { answer.body = fmt::format(R"({{"accessToken": {}}})", value); });
        tap("playAsGuestBtn");
        // The login data is still announced for such an answer; what must not happen is that it
        // overwrites the saved token.
        until(ClientEvent::USER_AUTH_DATA_RECEIVED);
        EXPECT_EQ(MobilePersistenceService::RetrieveGuestLogInData().guestAccessToken, guestToken) << value;
    }
}

TEST_F(StartUp, ATokenThatCouldNotBeSentBackIsABadAnswerAndTheSavedLoginStays) {
    const auto stored = MobilePersistenceService::RetrieveGuestLogInData;
    const auto answerWith = [this](const std::string& token) {
        relaunchWith("/login", [&](HttpAnswer& answer) {
            // The token is pasted in unescaped, so the backslash sequences in the cases below are
            // read as JSON escapes: the game sees a real line break and a real accented letter.
            answer.body = fmt::format(R"({{"accessToken": "{}", "authenticityToken": "a"}})", token);
        });
        tap("playAsGuestBtn");
        wait(1s);
    };
    logIn();
    const auto guest = server().player().id;
    const auto guestToken = stored().guestAccessToken;

    // The limit applies to the encoded length. With a limit of 100, 33 plus signs take 99
    // characters and one "a" fills the rest, so the token is exactly as long as allowed although
    // it has just 34 characters.
    constexpr std::size_t LONGEST = UserAuthDataLoaderService::LONGEST_TOKEN_SENT;
    // Each "+" goes as "%2B".
    const std::string longest = std::string(LONGEST / 3, '+') + std::string(LONGEST % 3, 'a');
    // In turn: far too long, too long by one encoded character, containing a line break, and
    // containing a letter outside ASCII.
    for (const std::string& token :
         {std::string(9000, 'a'), longest + "a", std::string(R"(two\nlines)"), std::string(R"(caf\u00e9)")}) {
        answerWith(token);
        EXPECT_THAT(takeHeard(), ElementsAre(ClientEvent::HTTP_REQUEST_ERROR)) << token.substr(0, 20);
        EXPECT_EQ(stored().guestAccessToken, guestToken);
    }
    quit();
    logIn();
    // Getting the same account proves that the saved token is not just present but still usable
    // after four bad answers.
    EXPECT_EQ(server().player().id, guest);

    // The longest token that is kept goes back whole: the server, not the game, refuses it.
    answerWith(longest);
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(stored().guestAccessToken, longest);
    quit();
    launch();
    overhear({ClientEvent::HTTP_REQUEST_ERROR});
    tap("playAsGuestBtn");
    wait(1s);
    EXPECT_EQ(heard.at(0)[key::error], "This guest is not known.");
}

TEST_F(StartUp, TheGuestsAccountOutlastsASocialLogin) {
    logIn();
    const auto guest = server().player().id;
    quit();
    logIn(Login::facebook);
    // The Facebook login is refused here, so the next login has to fall back on the guest's token
    // saved before it.
    relaunchWith("/login", [](HttpAnswer& answer) { answer = {R"({"error": {"message": "Unknown token."}})"}; });

    quit();
    logIn();
    EXPECT_EQ(server().player().id, guest);
}

TEST_F(StartUp, AnAddressThatCannotBeRequestedIsReportedByItsKind) {
    launch();
    overhear({ClientEvent::HTTP_REQUEST_ERROR});
    // The kinds, in order: no address, a scheme other than the web's, a port that is no number,
    // and a path without a host.
    const std::pair<const char*, const char*> cases[] = {
        {"", "HTTP TYPE ERROR: "},
        {"file:///etc/passwd?access_token=secret", "HTTP SECURITY ERROR: "},
        {"http://host:port/?access_token=secret", "HTTP ARGUMENT ERROR: "},
        {"/game_config.json", "HTTP ARGUMENT ERROR: "},
    };
    for (const auto& [address, prefix] : cases) {
        model<IGameConfigDataLoaderService>().requestData(address);
        wait(100ms);
        ASSERT_THAT(heard, SizeIs(1)) << address;
        // The report begins with its kind but must leave out the query, which may hold an access
        // token.
        EXPECT_THAT(heard[0][key::error], AllOf(StartsWith(prefix), Not(HasSubstr("secret"))));
        heard.clear();
    }

    answer("https://", HttpAnswer::refused("a certificate of its own making"));
    model<IGameConfigDataLoaderService>().requestData("https://host/");
    wait(100ms);
    // A refused connection is still reported, since at(0) needs the event, but it carries no error
    // text.
    EXPECT_FALSE(heard.at(0).find(key::error));
}

TEST_F(StartUp, ACancelledFacebookLoginOffersTheChoiceAgainAndAMissingNetworkFailsIt) {
    game().device.localSocial->script.login = device::Outcome::cancelled;
    launch();
    overhear({ClientEvent::SOCIAL_API_ERROR});
    wait(1s);
    tap("facebookLoginBtn");
    wait(1s);
    // Cancelling is the player's choice and not a failure, so no error may be announced.
    EXPECT_THAT(heard, IsEmpty());

    game().device.social.reset();
    // This second tap also shows that the button was offered again after the cancelled login.
    tap("facebookLoginBtn");
    wait(1s);
    EXPECT_EQ(heard.at(0)[key::error], "Facebook login failed");
}

TEST_F(StartUp, ThePlayerDataIsStoredAndThenAnnounced) {
    logIn();
    overhear({ClientEvent::USER_DATA_RECEIVED, ClientEvent::USER_COINS_AMOUNT_UPDATED,
              ClientEvent::USER_TOKENS_AMOUNT_UPDATED, ClientEvent::USER_LEVEL_UPDATED,
              ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED, ClientEvent::USER_XP_AMOUNT_UPDATED});
    // The data is linked inside: gift 1 points to item 5, which needs destination 2, while gift 2
    // points to item 99, which is not in the list.
    answer("/player/data", {R"({
        "CurrentLevelData": {"levelIndex": 3, "minXp": 10, "maxXp": 90},
        "ShoppingItems": [{"id": 5, "status": "Available", "desc": "Double", "req": {"id": 2, "name": "Paris"}},
                          {"id": 6, "desc": "Without a status"}],
        "Promotion": {"promoId": 4, "bonusTokes": 6},
        "UserData": {"coins": 20.5, "tokens": 2, "xp": 40, "badges": [], "dailyBonus": {},
                     "frequentFlyerStatus": {"status": "gold", "remainingMiles": 1500, "remainingDays": 3},
                     "gifts": [{"id": 1, "itemId": 5}, {"id": 2, "itemId": 99}]}})"});
    model<IUserDataLoaderService>().requestData();
    wait(100ms);

    const auto& user = model<UserModel>();
    EXPECT_EQ(user.coins, 20.5);
    EXPECT_EQ(user.frequentFlyerMilesRemaining, "1500");
    // The data spells this key "bonusTokes"; the parser must read that spelling to fill
    // bonusTokens.
    EXPECT_EQ(require(user.promotion, "the promotion").bonusTokens, 6);
    EXPECT_EQ(require(user.gifts.at(0)->itemVO, "the item").destinationName, "Paris");
    // A gift whose item is unknown is kept without an item, so code that uses gifts has to expect
    // an empty one.
    EXPECT_FALSE(user.gifts.at(1)->itemVO);
    // The order is the rule here: USER_DATA_RECEIVED comes first and the single updates follow it.
    EXPECT_THAT(takeHeard(),
                ElementsAre(ClientEvent::USER_DATA_RECEIVED, ClientEvent::USER_COINS_AMOUNT_UPDATED,
                            ClientEvent::USER_TOKENS_AMOUNT_UPDATED, ClientEvent::USER_LEVEL_UPDATED,
                            ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED, ClientEvent::USER_XP_AMOUNT_UPDATED));
}

TEST(Configuration, TurnsTheOfferBarOffOnlyForTheTextFalse) {
    // Just the quoted text turns the bar off. The JSON value false leaves it on, as null does, so
    // the setting must not be read as an ordinary boolean.
    for (const auto& [value, shown] : {std::pair{R"("false")", false}, {"false", true}, {"null", true}}) {
        GameModel game;
        const std::string data = R"({"assetBucketDomain": "a", "Shopping": {}, "Modules": {}, "OpenGraph": {}})";
        GameConfigDataParser().parse(R"({"GameData": )" + data + R"(, "showInAppAd": )" + value + "}", game);
        EXPECT_EQ(game.showInAppAd, shown) << value;
    }
}

} // namespace
} // namespace vevizir
