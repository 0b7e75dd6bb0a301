#include "Traveller.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

namespace vevizir::journey {
namespace {

using Login = drive::Player::Login;
using Rest = Traveller::Rest;

enum class Fault { Refused, CutOff, Status500, ErrorAnswer, WrongShape };
constexpr const char* FAULT_NAMES[] = {"Refused", "CutOff", "Status500", "ErrorAnswer", "WrongShape"};

// The journey, in order.
enum class Stretch { LogIn, CollectGift, Spin, BonusGame, Purchase, SendGift };
constexpr const char* STRETCH_NAMES[] = {"LogIn", "CollectGift", "Spin", "BonusGame", "Purchase", "SendGift"};

// Where the game goes on without the error pop-up.
bool goesUnnoticed(std::string_view request, Fault fault) {
    const auto isAmong = [&](std::initializer_list<std::string_view> beginnings) {
        return std::ranges::any_of(beginnings, [&](std::string_view path) { return request.starts_with(path); });
    };
    // The player can do without these.
    if (isAmong({"/pictures/", "/social/", "/player/badge_viewed"})) return true;
    if (fault != Fault::ErrorAnswer && fault != Fault::WrongShape) return false;
    // An answer that cannot be used leaves a list empty, or a gift for the next launch.
    if (isAmong({"/friends/ranking", "/shop/boosters", "/shop/packages", "/friends/collect_gift", "/slot/end"})) {
        return true;
    }
    // Of these, no member has to be of a certain kind.
    return fault == Fault::WrongShape &&
           isAmong({"/player/badges", "/player/next_level", "/player/gifts", "/slot/destinations", "/slot/bonus_result",
                    "/friends/gifted", "/friends/send_gift"});
}

// The path of a request. The pictures of one folder count as one.
std::string nameOf(const HttpRequest& request) {
    const std::string address = request.url.substr(0, request.url.find('?'));
    const std::string path = address.substr(address.find('/', address.find("//") + 2));
    if (path.starts_with("/social/")) return "/social/";
    return path.starts_with("/pictures/") ? path.substr(0, path.rfind('/') + 1) : path;
}

// The members keep their names, and none its kind.
std::string withWrongShape(const std::string& body) {
    if (!body.starts_with('{')) return "[]";
    Json::Members members = Json::parse(body).members();
    for (auto& [name, value] : members) value = value.isList() ? Json("none") : Json::list({7});
    return Json::object(std::move(members)).dump();
}

using Purse = std::pair<double, double>; // coins and tokens

// A returning player, for whom a friend has left coins.
class Journey final : public Traveller {
public:
    Journey() : Traveller(1) {
        frameTime = 200ms;
        logIn(Login::facebook);
        server().changePlayer({.firstTimer = false});
        server().sendGift(server::GiftKind::Coins);
        quit();
    }

    void playUpTo(Stretch stretch) {
        for (int earlier = 0; earlier < static_cast<int>(stretch); ++earlier) play(static_cast<Stretch>(earlier));
    }

    // As far as the game lets it: to the stretch's end, or to the error pop-up.
    void play(Stretch stretch) {
        try {
            takeSteps(stretch);
        } catch (const Failure&) {
            if (!showsError()) throw;
        }
        checkNoFailure();
    }

    // From now on the requests of that name meet the fault.
    void breakRequests(const std::string& name, Fault fault) {
        game().http.intercept = [=, this](const HttpRequest& request) -> std::optional<HttpAnswer> {
            if (nameOf(request) != name) return std::nullopt;
            faultWasMet = true;
            if (fault == Fault::Refused) return HttpAnswer::failed("connection refused");
            if (fault == Fault::Status500) return HttpAnswer{"The server failed\n", "status 500"};
            if (fault == Fault::ErrorAnswer) return HttpAnswer{R"({"error": {"message": "Not now"}})"};
            return std::nullopt;
        };
        game().http.tamper = [=](const HttpRequest& request, HttpAnswer& answer) {
            if (nameOf(request) != name) return;
            if (fault == Fault::CutOff) answer = HttpAnswer::failed("connection reset");
            if (fault == Fault::WrongShape) answer.body = withWrongShape(answer.body);
        };
    }

    Rest relaunch() {
        quit();
        logIn(Login::facebook);
        return comeToRest(Login::facebook);
    }

    Purse purseOnServer() {
        const server::PlayerSummary player = server().player();
        return {player.coins, player.tokens};
    }

    bool faultWasMet = false;
    bool paid = false;

private:
    void takeSteps(Stretch stretch) {
        switch (stretch) {
        case Stretch::LogIn:
            launch();
            if (!waitFor([&] { return showsError() || canTap("onlyCollectButton"); })) fail("no gift is offered");
            return;
        case Stretch::CollectGift: press("onlyCollectButton"); break;
        case Stretch::Spin:
            press(showPoster(0));
            rest();
            spinFor(server::Outcome::SmallWin);
            break;
        case Stretch::BonusGame: spinFor(server::Outcome::Bonus); break;
        case Stretch::Purchase:
            press("buyTokensBtn");
            // An empty shop sells nothing.
            if (!waitFor([&] { return canTap("package7/buyButton"); }, 5s)) break;
            tap("package7/buyButton");
            press("dialogOkBtn");
            paid = true;
            break;
        case Stretch::SendGift:
            press("backToLobbyButton");
            rest();
            press("FriendButton");
            press("freeSpinsButton");
            press("dialogOkBtn");
            break;
        }
        rest();
    }

    void spinFor(server::Outcome outcome) {
        server().forceNextSpin(outcome);
        press("spinBtn");
    }
    void rest() { comeToRest(Login::facebook); }
};

// What a stretch asks for when nothing fails, and the balances that the server goes through.
struct Rehearsal {
    std::vector<std::string> requests;
    std::vector<Purse> purses;
};

Rehearsal rehearse(Stretch stretch) {
    Journey journey;
    journey.playUpTo(stretch);
    Rehearsal rehearsal;
    if (stretch != Stretch::LogIn) rehearsal.purses.push_back(journey.purseOnServer());
    journey.game().http.tamper = [&](const HttpRequest& request, HttpAnswer&) {
        const std::string name = nameOf(request);
        if (std::ranges::count(rehearsal.requests, name) == 0) rehearsal.requests.push_back(name);
        if (stretch != Stretch::LogIn) rehearsal.purses.push_back(journey.purseOnServer());
    };
    journey.play(stretch);
    if (journey.showsError() || rehearsal.requests.empty()) fail("the journey fails by itself");
    journey.checkBalances();
    rehearsal.purses.push_back(journey.purseOnServer());
    return rehearsal;
}

// The transport may send a read twice, after a connection that it reused closed unanswered, and nothing else. Of the
// GETs, the server acts on a login (it opens a session), on the player's data (the day's bonus, promotion and gifts),
// on a destination's data (the welcome coins of a first visit), on a spin, on a bonus game's result and on the end of
// a visit. The configuration, asked for before any endpoint is known, goes on a connection of its own as well.
TEST(Journey, MarksTheReadsOnWhichTheServerActs) {
    Journey journey;
    std::set<std::string> acting;
    journey.game().http.tamper = [&](const HttpRequest& request, HttpAnswer&) {
        if (request.method == HttpRequest::Method::get && request.changesState) acting.insert(nameOf(request));
    };
    journey.playUpTo(Stretch::SendGift);
    journey.play(Stretch::SendGift);
    EXPECT_THAT(acting, testing::ElementsAre("/game/game_config.json", "/login/social", "/player/data",
                                             "/slot/bonus_result", "/slot/data", "/slot/end", "/slot/spin"));
}

class FailedRequests : public testing::TestWithParam<std::tuple<Fault, Stretch>> {};

TEST_P(FailedRequests, EndInTheErrorPopUpOrGoUnnoticedAndCostNothing) {
    const auto [fault, stretch] = GetParam();
    const Rehearsal rehearsal = rehearse(stretch);
    for (const std::string& request : rehearsal.requests) {
        SCOPED_TRACE(request);
        try {
            Journey journey;
            journey.playUpTo(stretch);
            journey.breakRequests(request, fault);
            journey.play(stretch);
            EXPECT_TRUE(journey.faultWasMet);
            EXPECT_EQ(journey.showsError(), !goesUnnoticed(request, fault));

            EXPECT_EQ(journey.relaunch(), Rest::lobby);
            journey.checkBalances();
            const Purse purse = journey.purseOnServer();
            EXPECT_THAT(rehearsal.purses, testing::Contains(purse)) << "something was charged or paid twice";
            EXPECT_TRUE(!journey.paid || purse == rehearsal.purses.back()) << "the purchase is lost";
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    }
}

std::string caseName(const testing::TestParamInfo<FailedRequests::ParamType>& info) {
    const auto [fault, stretch] = info.param;
    return fmt::format("{}_{}", STRETCH_NAMES[static_cast<int>(stretch)], FAULT_NAMES[static_cast<int>(fault)]);
}

INSTANTIATE_TEST_SUITE_P(Journey, FailedRequests,
                         testing::Combine(testing::Values(Fault::Refused, Fault::CutOff, Fault::Status500,
                                                          Fault::ErrorAnswer, Fault::WrongShape),
                                          testing::Values(Stretch::LogIn, Stretch::CollectGift, Stretch::Spin,
                                                          Stretch::BonusGame, Stretch::Purchase, Stretch::SendGift)),
                         caseName);

} // namespace
} // namespace vevizir::journey
